#include "standin/friend/Friends.h"

#include "protocol/friend.pb.h"
#include "standin/core/Lists.h"
#include "standin/friends.pb.h"

namespace standin {
namespace {

constexpr size_t kRecommendations = 10;

template <class List>
List listOf(proto::PlayerFriends relations) {
  List list;
  *list.mutable_relations() = std::move(relations);
  return list;
}

}  // namespace

Friends::Friends(Game& game) : Feature(game) { handle(&Friends::query); }

void Friends::query(Request& request, const proto::MsgC2SQueryRelation& message) {
  if (message.query() == message.QUERY_ALL) {
    const auto& friends = request.player.part<record::Friends>();
    request.reply(listOf<proto::MsgS2CFriendLists>(describe(friends.friend_id())));
    request.reply(listOf<proto::MsgS2CInviteLists>(describe(friends.applicant_id())));
  }
  request.reply(listOf<proto::MsgS2CRecommendLists>(recommendFor(request.player)));
}

proto::PlayerFriends Friends::describe(const google::protobuf::RepeatedField<int64_t>& players) {
  proto::PlayerFriends list;
  for (const int64_t id : players) *list.add_data() = game.players().at(id).relationRecord();
  return list;
}

// The strangers closest in level.
proto::PlayerFriends Friends::recommendFor(const Player& player) {
  auto strangers = game.players().all();
  std::erase_if(strangers, [&](const Player* other) {
    return other == &player || other->name().empty() ||
           contains(player.part<record::Friends>().friend_id(), other->id());
  });
  std::ranges::stable_sort(strangers, {},
                           [&](const Player* other) { return std::abs(other->level() - player.level()); });
  proto::PlayerFriends list;
  for (const Player* other : strangers | std::views::take(kRecommendations))
    *list.add_data() = other->relationRecord();
  return list;
}

}  // namespace standin
