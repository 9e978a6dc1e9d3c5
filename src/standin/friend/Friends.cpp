/*
 * Keeps two id lists per player, friends and applicants, and answers the client's requests to
 * list, invite, accept or refuse, and remove. An invitation puts the inviter's id among the
 * other's applicants; accepting it there goes through befriend, which writes both friend lists. A
 * made-up player, having no client, gets its decision from answerInvitation within the same
 * request. Friendship is held on both sides, so whatever adds or removes a friend must change both
 * records. Replies carry whole lists built afresh from the ids.
 */
#include "standin/friend/Friends.h"

#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/friend.pb.h"
#include "standin/core/Lists.h"
#include "standin/friends.pb.h"
#include "standin/mail/Mails.h"
#include "standin/mining/Mines.h"
#include "standin/player/Players.h"

namespace standin {
namespace {

constexpr size_t kRecommendations = 10;
constexpr size_t kFirstApplicants = 3;
// A made-up player turns down whoever has not reached this share of its own level.
constexpr double kAcceptedLevelShare = 0.5;

using InviteResult = proto::MsgS2CInviteResult;
using ChooseResult = proto::MsgS2CChooseResult;
using RemoveResult = proto::MsgS2CRemoveFriendResult;

// The list messages differ in type but share the `relations` field, so one template wraps them
// all.
template <class List>
List listOf(proto::PlayerFriends relations) {
  List list;
  *list.mutable_relations() = std::move(relations);
  return list;
}

record::Friends& circleOf(Player& player) { return player.part<record::Friends>(); }
const record::Friends& circleOf(const Player& player) { return player.part<record::Friends>(); }

// No user stands behind a made-up player; an empty user is the only mark that tells it apart here.
bool isMadeUp(const Player& player) { return player.user().empty(); }

// At least, not exactly: the limit is worked out anew on each call, so a list longer than the
// current limit still counts as full.
bool isFull(const Player& player) { return circleOf(player).friend_id_size() >= Friends::limitOf(player); }

// Keeps the order of the others.
void eraseId(google::protobuf::RepeatedField<int64_t>& ids, int64_t id) {
  // Drops every occurrence of the id; one that is not there leaves the list as it was.
  google::protobuf::RepeatedField<int64_t> kept;
  for (const int64_t each : ids) {
    if (each != id) kept.Add(each);
  }
  ids.Swap(&kept);
}

}  // namespace

Friends::Friends(Game& game) : Feature(game) {
  handle(&Friends::query);
  handle(&Friends::invite);
  handle(&Friends::choose);
  handle(&Friends::remove);
}

int Friends::limitOf(const Player& player) {
  // The VIP row is looked up one above the player's level, so VIP level 0 reads row 1. With 20
  // from the level row and 5 from the VIP row the limit is 25. A missing row adds nothing; with
  // both missing the limit is 0 and the player counts as full.
  const auto* friends = AllConfig::char_friend_count().find(player.level());
  const auto* vip = AllConfig::vipinitdata().find(player.vipLevel() + 1);
  return (friends ? friends->friend_max_count() : 0) + (vip ? vip->friend_add_count() : 0);
}

// Looks in one list only, which is enough because befriend and remove change both sides together.
bool Friends::areFriends(const Player& one, int64_t other) {
  return contains(circleOf(one).friend_id(), other);
}

// The made-up players nearest in level ask a newcomer to be friends.
void Friends::onCreate(Player& player) {
  if (isMadeUp(player)) return;
  std::vector<const Player*> strangers = game.players().madeUp();
  std::erase_if(strangers, [&](const Player* other) { return other->name().empty(); });
  // Ascending by level, so the lowest come first; equal levels keep the order in which they were
  // given.
  std::ranges::stable_sort(strangers, {}, [&](const Player* other) { return other->level(); });
  for (const Player* other : strangers | std::views::take(kFirstApplicants))
    circleOf(player).add_applicant_id(other->id());
}

void Friends::query(Request& request, const proto::MsgC2SQueryRelation& message) {
  // Any other query gets fresh recommendations alone, without the two lists or the mail.
  if (message.query() == message.QUERY_ALL) {
    const auto& friends = circleOf(request.player);
    request.reply(listOf<proto::MsgS2CFriendLists>(describe(friends.friend_id())));
    request.reply(listOf<proto::MsgS2CInviteLists>(describe(friends.applicant_id())));
  }
  request.reply(listOf<proto::MsgS2CRecommendLists>(recommendFor(request.player)));
  // Private mail is named after the friend list, so it follows that list.
  if (message.query() == message.QUERY_ALL) game.feature<Mails>().sendBox(request.player);
}

// Every refusal returns before anything is changed. Both sides must have room already when the
// invitation is made, and choose checks again, since either list may have filled up in between.
void Friends::invite(Request& request, const proto::MsgC2SInviteFriend& message) {
  Player& player = request.player;
  Player* other = game.players().findByNickname(message.name());
  if (!other || other == &player) return request.replyWith<InviteResult>(InviteResult::NOT_FOUND_NICKNAME);
  if (areFriends(player, other->id()))
    return request.replyWith<InviteResult>(InviteResult::INVITE_IS_YOU_FRIEND);
  if (isFull(player)) return request.replyWith<InviteResult>(InviteResult::FRIEND_LIST_FULL);
  if (isFull(*other)) return request.replyWith<InviteResult>(InviteResult::TARGET_FRIEND_FULL);
  if (contains(circleOf(*other).applicant_id(), player.id()))
    return request.replyWith<InviteResult>(InviteResult::INVITE_IS_IN_LIST);

  // A made-up player is entered as having been asked too; answerInvitation takes the id out again.
  // The reply goes first, so the inviter hears that the invitation went out before a new friend
  // list arrives.
  circleOf(*other).add_applicant_id(player.id());
  request.replyWith<InviteResult>(InviteResult::INVITE_OK);
  if (isMadeUp(*other)) answerInvitation(*other, player);
}

void Friends::answerInvitation(Player& madeUp, Player& inviter) {
  // Taken out whatever the answer, so an inviter who was turned down can ask again later.
  eraseId(*circleOf(madeUp).mutable_applicant_id(), inviter.id());
  // A made-up player of level 40 accepts from level 20 on; at 19 the inviter is turned down
  // without a further message.
  if (inviter.level() < madeUp.level() * kAcceptedLevelShare) return;
  befriend(madeUp, inviter);
  pushFriendList(inviter);
  game.feature<Mails>().sendPrivate(madeUp, inviter, "幸会", "久闻大名，今后还请多多指教！");
}

void Friends::choose(Request& request, const proto::MsgC2SChooseInvite& message) {
  Player& player = request.player;
  Player* other = game.players().find(message.id());
  if (!other || !contains(circleOf(player).applicant_id(), message.id()))
    return request.replyWith<ChooseResult>(ChooseResult::NOT_FOUND_INVITE);
  // Room matters only for accepting, so a full player can still refuse. When either list is full
  // the applicant stays, and can be accepted once there is room.
  if (message.choose()) {
    if (isFull(player)) return request.replyWith<ChooseResult>(ChooseResult::FRIEND_LIST_FULL);
    if (isFull(*other)) return request.replyWith<ChooseResult>(ChooseResult::TARGET_LIST_FULL);
  }
  // Befriend would erase it as well, but a refusal ends before that.
  eraseId(*circleOf(player).mutable_applicant_id(), other->id());
  if (!message.choose()) return request.replyWith<ChooseResult>(ChooseResult::NO_ERROR_CODE);

  befriend(player, *other);
  // The new list comes before the answer, which redraws the count from it.
  pushFriendList(player);
  pushFriendList(*other);
  request.replyWith<ChooseResult>(ChooseResult::NO_ERROR_CODE);
  if (isMadeUp(*other))
    game.feature<Mails>().sendPrivate(*other, player, "多谢", "承蒙不弃，愿与阁下并肩作战！");
}

// Does each step once from either side. Erasing both applications settles the case where the two
// had invited each other, and the check before adding keeps an id from being listed twice. The
// limits are left to the callers.
void Friends::befriend(Player& one, Player& other) {
  for (auto [self, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
    eraseId(*circleOf(*self).mutable_applicant_id(), them->id());
    if (!areFriends(*self, them->id())) circleOf(*self).add_friend_id(them->id());
  }
}

void Friends::remove(Request& request, const proto::MsgC2SRemoveFriend& message) {
  Player& player = request.player;
  RemoveResult reply;
  reply.set_id(message.id());
  Player* other = game.players().find(message.id());
  if (!other || !areFriends(player, message.id())) {
    reply.set_result(RemoveResult::NOT_FOUND);
    return request.reply(reply);
  }
  eraseId(*circleOf(player).mutable_friend_id(), other->id());
  eraseId(*circleOf(*other).mutable_friend_id(), player.id());
  reply.set_result(RemoveResult::REMOVE_OK);
  request.reply(reply);
  // The player learns of the removal from the id in the reply; the other, who asked for nothing,
  // gets the whole list.
  pushFriendList(*other);
}

void Friends::pushFriendList(const Player& player) {
  player.send(listOf<proto::MsgS2CFriendLists>(describe(circleOf(player).friend_id())));
}

proto::PlayerFriends Friends::describe(const google::protobuf::RepeatedField<int64_t>& players) {
  proto::PlayerFriends list;
  for (const int64_t id : players) {
    const Player& other = game.players().at(id);
    // The reference is to the entry inside the list, not to a copy, so describeHoles works on what
    // is sent.
    auto& record = *list.add_data() = other.relationRecord();
    Mines::describeHoles(other, record);
  }
  return list;
}

// The strangers closest in level, of whom none has been asked yet.
proto::PlayerFriends Friends::recommendFor(const Player& player) {
  auto strangers = game.players().all();
  std::erase_if(strangers, [&](const Player* other) {
    return other == &player || other->name().empty() || areFriends(player, other->id()) ||
           contains(circleOf(player).applicant_id(), other->id()) ||
           contains(circleOf(*other).applicant_id(), player.id());
  });
  // By distance in either direction: for a player of level 30, strangers of levels 28, 31 and 45
  // are 2, 1 and 15 away and come out as 31, 28, 45.
  std::ranges::stable_sort(strangers, {},
                           [&](const Player* other) { return std::abs(other->level() - player.level()); });
  proto::PlayerFriends list;
  for (const Player* other : strangers | std::views::take(kRecommendations))
    *list.add_data() = other->relationRecord();
  return list;
}

}  // namespace standin
