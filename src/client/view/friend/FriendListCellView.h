#pragma once

#include "client/model/friend/FriendData.h"
#include "client/model/friend/FriendListener.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

class FriendTabView;
class RoleHeadView;

// One player of a friend tab: head, name, level, the free places of the player's mine and whether the
// player is online, with the buttons of that tab. The head shows the player's details on every tab.
class FriendListCellView : public BaseView, public FriendInfoListener {
public:
  explicit FriendListCellView(FriendTabView& parent);

  void setFriendData(std::shared_ptr<FriendData> entry);
  void setIndex(int index) { _index = index; }
  int64_t getFriendId() const { return _playerId; }
  void showFriendInfo(FriendListType type) override;

private:
  bool mayAct() const;
  void headCallback();
  void enterCallback();
  void acceptCallback();
  void refuseCallback();
  void addCallback();
  bool friendsAreFull() const;

  base::Weak<FriendTabView> _parent;
  int64_t _playerId = 0;
  std::string _name;
  int _index = 0;
  RoleHeadView* _head = nullptr;
  engine::Label *_nameLabel = nullptr, *_level = nullptr, *_places = nullptr, *_presence = nullptr;
  engine::Button *_enter = nullptr, *_accept = nullptr, *_refuse = nullptr, *_add = nullptr,
                 *_headButton = nullptr;
};

}  // namespace client
