/*
 * Keeps the friend, application and recommendation lists, sends the player's requests about them
 * and turns the replies into toasts and view updates. Friend and application lists arrive through
 * the callbacks registered in the constructor, and recommendations through the reply to _query;
 * each message replaces its whole list. A confirmed removal is applied to the local list without
 * waiting for a new one. _canAccept, _wasLastChoiceAccept and _lookup carry state between a
 * request and the message that settles it.
 */
#include "client/model/friend/Friend.h"

#include <algorithm>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/hub/Feature.h"
#include "client/model/player/Player.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/friend.pb.h"
#include "protocol/home.pb.h"

namespace client {
namespace {

// A message without entries gives an empty list, not null; null is left to mean that no list is
// held.
std::shared_ptr<FriendList> listOf(const proto::PlayerFriends& relations) {
  auto list = std::make_shared<FriendList>();
  for (const auto& record : relations.data()) list->push_back(std::make_shared<FriendData>(record));
  return list;
}

std::shared_ptr<FriendData> findIn(const std::shared_ptr<FriendList>& list, int64_t playerId) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, playerId, &FriendData::getFriendId);
  return found == list->end() ? nullptr : *found;
}

}  // namespace

Friend::Friend()
    : _query(this, &Friend::onRecommendList),
      _invite(this, &Friend::onInviteResult, RequestWait::None),
      _choose(this, &Friend::onChooseResult, RequestWait::None),
      _remove(this, &Friend::onRemoveResult, RequestWait::None),
      _details(this, &Friend::onPlayerDetails) {
  net().registMsgCallback(this, &Friend::onFriendList);
  net().registMsgCallback(this, &Friend::onInviteList);
}

// The friend list becomes empty rather than null because removeOneFriendById() dereferences it
// unchecked. The other two may be null, and their readers test for that.
void Friend::cleanFriendData() {
  _friends = std::make_shared<FriendList>();
  _applications.reset();
  _recommendations.reset();
}

void Friend::reqFriendList(Query query) {
  proto::MsgC2SQueryRelation request;
  request.set_query(query == Query::All ? request.QUERY_ALL : request.QUERY_RECOMMEND);
  _query.send(request);
}

void Friend::onFriendList(const proto::MsgS2CFriendLists& message) {
  _friends = listOf(message.relations());
  // Without relations the list is still emptied, but accepting is not unlocked and the player's
  // leadership from friends keeps its value.
  if (!message.has_relations()) return;
  _canAccept = true;
  player().setFriendLeadShip(getFriendCount());
}

void Friend::onInviteList(const proto::MsgS2CInviteLists& message) {
  _applications = listOf(message.relations());
  if (!_applications->empty()) engine::notifications().post(EventType::UPDATE_TIP);
}

void Friend::onRecommendList(const proto::MsgS2CRecommendLists& message) {
  _recommendations = listOf(message.relations());
}

void Friend::MsgC2SInviteFriend(const std::string& name) {
  proto::MsgC2SInviteFriend request;
  request.set_name(name);
  _invite.send(request);
}

void Friend::onInviteResult(const proto::MsgS2CInviteResult& reply) {
  using Reply = proto::MsgS2CInviteResult;
  switch (reply.r()) {
    case Reply::INVITE_OK:
    // An invitation that is already waiting is reported to the player as a success.
    case Reply::INVITE_IS_IN_LIST: return prompts().toast(_tr("req_add_friend_success"));
    case Reply::NOT_FOUND_NICKNAME: return prompts().toast(_tr("meiyouzhaodaogaiwanjia"));
    case Reply::FRIEND_LIST_FULL: return prompts().toast(_tr("friend_exceed_maxnum"));
    case Reply::INVITE_IS_YOU_FRIEND: return prompts().toast(_tr("shenqingwanjiayishihaoyou"));
    case Reply::TARGET_FRIEND_FULL: _canAccept = true; return prompts().toast(_tr("othersize_friend_full"));
    default: return;
  }
}

void Friend::MsgC2SChooseInvite(int64_t playerId, bool accept) {
  // The toast for a successful reply is chosen by this flag, not by anything in the reply.
  _wasLastChoiceAccept = accept;
  proto::MsgC2SChooseInvite request;
  request.set_id(playerId);
  request.set_choose(accept);
  _choose.send(request);
}

void Friend::onChooseResult(const proto::MsgS2CChooseResult& reply) {
  using Reply = proto::MsgS2CChooseResult;
  // Success and a full own list leave _canAccept as it is; the next friend list with relations
  // sets it again.
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE:
      prompts().toast(_wasLastChoiceAccept ? _tr("become_friend") : _tr("has_refuse_been_friend"));
      if (_applyListView) _applyListView->updateFriendCount();
      break;
    case Reply::FRIEND_LIST_FULL: prompts().toast(_tr("friend_exceed_maxnum")); break;
    case Reply::TARGET_LIST_FULL: prompts().toast(_tr("otherside_friends_exceed_maxnum")); [[fallthrough]];
    // An accept that failed for any other reason frees the buttons too: left locked, every accept tap would
    // do nothing, without a word, until a friend list happened to come.
    default: _canAccept = true;
  }
}

void Friend::MsgC2SRemoveFriend(int64_t playerId) {
  proto::MsgC2SRemoveFriend request;
  request.set_id(playerId);
  _remove.send(request);
}

void Friend::onRemoveResult(const proto::MsgS2CRemoveFriendResult& reply) {
  if (reply.result() == reply.NOT_FOUND) prompts().toast(_tr("meiyouzhaodaogaiwanjia"));
  if (reply.result() == reply.SYSTEM_ERROR) prompts().toast(_tr("system error"));
  if (reply.result() != reply.REMOVE_OK) return;

  // The name is looked up while the entry is still in the list; after the removal the toast could
  // come out with an empty name.
  prompts().toast(_tr("shanchuhaoyou%{name}", {{"name", getFriendNameById(reply.id()).value_or("")}}));
  removeOneFriendById(reply.id());
  if (_friendListView) _friendListView->removeFriendWithFriendId(reply.id());
  player().setFriendLeadShip(getFriendCount());
}

void Friend::QueryPlayerShowC2S(FriendListType type, int64_t playerId, base::Weak<FriendInfoListener> view) {
  // Stored before sending so that the reply finds its list and view. A newer query replaces the
  // older lookup.
  _lookup = {type, view};
  proto::QueryPlayerShowC2S request;
  request.set_pid(playerId);
  _details.send(request);
}

void Friend::onPlayerDetails(const proto::QueryPlayerShowResultS2C& reply) {
  // Taking the lookup out makes it serve one reply, even a failed one; a reply that finds none is
  // dropped.
  const auto lookup = std::exchange(_lookup, std::nullopt);
  if (!lookup || !reply.result()) return;

  if (lookup->type == FriendListType::AnyPlayer) {
    // This player need not be in any list, so the record is built from the reply itself.
    _anyPlayer = std::make_shared<FriendData>(reply);
  } else {
    const auto entry = getFriendDataWithFriendId(reply.id(), lookup->type);
    // The entry may have left its list while the query was out; the view is then not called.
    if (!entry) return;
    // A rank id of 0 is taken to mean that the details are not filled in yet. An entry with
    // another rank id keeps its data, and the view is shown all the same.
    if (entry->getRankId() == 0) entry->setDetails(reply);
  }
  if (lookup->view) lookup->view->showFriendInfo(lookup->type);
}

std::shared_ptr<FriendData> Friend::getFriendDataWithFriendId(int64_t playerId, FriendListType type) const {
  switch (type) {
    case FriendListType::Friends: return findIn(_friends, playerId);
    case FriendListType::Applications: return findIn(_applications, playerId);
    case FriendListType::Recommendations: return findIn(_recommendations, playerId);
    // The id is not compared here: the result is the player of the last successful AnyPlayer
    // query, or null before one.
    case FriendListType::AnyPlayer: return _anyPlayer;
  }
  return nullptr;
}

std::optional<int> Friend::getFriendLvByUserId(int64_t playerId) const {
  const auto entry = findIn(_friends, playerId);
  return entry ? std::optional(entry->getLevel()) : std::nullopt;
}

std::optional<std::string> Friend::getFriendNameById(int64_t playerId) const {
  const auto entry = findIn(_friends, playerId);
  return entry ? std::optional(entry->getName()) : std::nullopt;
}

void Friend::removeOneFriendById(int64_t playerId) {
  // Searches from the back, so of several entries with the id the last one goes. A reverse
  // iterator's base() lies one past its element, hence the step: for ids 7, 3, 7 the match is
  // index 2, its base() is the end, and the next one's base() is index 2.
  const auto last =
      std::ranges::find(_friends->rbegin(), _friends->rend(), playerId, &FriendData::getFriendId);
  if (last != _friends->rend()) _friends->erase(std::next(last).base());
}

void Friend::updateMinerIdleCountWithFriendId(int64_t playerId, IdleChange change) {
  if (const auto entry = findIn(_friends, playerId))
    entry->setMinerIdleCount(std::max(0, entry->getMinerIdleCount() + (change == IdleChange::Add ? 1 : -1)));
}

void Friend::setMinerMaxCountWithFriendId(int64_t playerId, int count) {
  if (const auto entry = findIn(_friends, playerId)) entry->setMinerMaxCount(count);
}

int Friend::getFriendMaxCount() const {
  const int level = player().getLevel();
  // With a limit of 0, hasNewEvent() finds no room for a friend and stays false.
  if (level <= 0) return 0;
  // The table has a row for each level up to the top one; a higher level, which only a damaged record brings,
  // keeps the limit of the top level, and a VIP level without a row adds nothing.
  const auto* row = AllConfig::char_friend_count().atOrBelow(level);
  // The row is looked up one above the VIP level, so level 0 reads row 1. A level limit of 30 with
  // a VIP addition of 5 gives 35.
  const auto* vip = AllConfig::vipinitdata().find(player().getVipLevel() + 1);
  return (row ? row->friend_max_count() : 0) + (vip ? vip->friend_add_count() : 0);
}

bool Friend::hasNewEvent() const {
  // Waiting applications count as news just while there is room to accept one; a full friend list
  // silences them.
  return _applications && !_applications->empty() && getFriendCount() < getFriendMaxCount() &&
         checkGate(Feature::Friends);
}

}  // namespace client
