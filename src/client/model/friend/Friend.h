#pragma once

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/friend/FriendData.h"
#include "client/model/friend/FriendListener.h"

namespace client {

// The player's friends, applicants and recommended players. The lists are shared with the views that show
// them, and a list message always brings a new one.
class Friend : public base::Service<Friend>, public base::Owner {
public:
  enum class Query { All, Recommend };
  enum class IdleChange { Reduce, Add };

  Friend();

  void reqFriendList(Query query);
  void MsgC2SInviteFriend(const std::string& name);
  void MsgC2SChooseInvite(int64_t playerId, bool accept);
  void MsgC2SRemoveFriend(int64_t playerId);
  // A second lookup takes the place of one that is still unanswered.
  void QueryPlayerShowC2S(FriendListType type, int64_t playerId, base::Weak<FriendInfoListener> view = {});

  void cleanFriendData();
  // Never null.
  const std::shared_ptr<FriendList>& getCurrentFriend() const { return _friends; }
  // Null until such a list has arrived.
  const std::shared_ptr<FriendList>& getApplyFriend() const { return _applications; }
  const std::shared_ptr<FriendList>& getRecommendFriend() const { return _recommendations; }

  // For AnyPlayer, the last one looked up, whatever the id.
  std::shared_ptr<FriendData> getFriendDataWithFriendId(int64_t playerId,
                                                        FriendListType type = FriendListType::Friends) const;
  std::optional<int> getFriendLvByUserId(int64_t playerId) const;
  std::optional<std::string> getFriendNameById(int64_t playerId) const;
  void removeOneFriendById(int64_t playerId);
  void updateMinerIdleCountWithFriendId(int64_t playerId, IdleChange change);
  void setMinerMaxCountWithFriendId(int64_t playerId, int count);

  int getFriendCount() const { return static_cast<int>(_friends->size()); }
  int getFriendMaxCount() const;
  bool hasNewEvent() const;

  // False while an accept is unanswered, or was refused for want of room.
  bool getAcceptBtnEnable() const { return _canAccept; }
  void setAcceptBtnEnable(bool enable) { _canAccept = enable; }
  void setFriendListVirw(base::Weak<FriendListListener> view) { _friendListView = view; }
  void setApplyListView(base::Weak<ApplyListListener> view) { _applyListView = view; }

private:
  struct Lookup {
    FriendListType type;
    base::Weak<FriendInfoListener> view;
  };

  void onFriendList(const proto::MsgS2CFriendLists& message);
  void onInviteList(const proto::MsgS2CInviteLists& message);
  void onRecommendList(const proto::MsgS2CRecommendLists& message);
  void onInviteResult(const proto::MsgS2CInviteResult& reply);
  void onChooseResult(const proto::MsgS2CChooseResult& reply);
  void onRemoveResult(const proto::MsgS2CRemoveFriendResult& reply);
  void onPlayerDetails(const proto::QueryPlayerShowResultS2C& reply);

  // A query ends with the recommended players, whether or not it also asked for the lists.
  Request<proto::MsgS2CRecommendLists> _query;
  Request<proto::MsgS2CInviteResult> _invite;
  Request<proto::MsgS2CChooseResult> _choose;
  Request<proto::MsgS2CRemoveFriendResult> _remove;
  Request<proto::QueryPlayerShowResultS2C> _details;
  std::shared_ptr<FriendList> _friends = std::make_shared<FriendList>();
  std::shared_ptr<FriendList> _applications;
  std::shared_ptr<FriendList> _recommendations;
  std::shared_ptr<FriendData> _anyPlayer;
  std::optional<Lookup> _lookup;
  bool _wasLastChoiceAccept = false;
  bool _canAccept = true;
  base::Weak<FriendListListener> _friendListView;
  base::Weak<ApplyListListener> _applyListView;
};

}  // namespace client
