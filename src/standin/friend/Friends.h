#pragma once

#include "standin/core/Feature.h"

namespace standin {

// A player's friends, those who ask to become one, and those who might. The made-up players answer an
// invitation at once, ask a new player to be friends, and greet a new friend by mail.
class Friends : public Feature {
public:
  explicit Friends(Game& game);

  void onCreate(Player& player) override;

  // How many friends the player may have, by level and VIP level.
  static int limitOf(const Player& player);
  static bool areFriends(const Player& one, int64_t other);

private:
  void query(Request& request, const proto::MsgC2SQueryRelation& message);
  void invite(Request& request, const proto::MsgC2SInviteFriend& message);
  void choose(Request& request, const proto::MsgC2SChooseInvite& message);
  void remove(Request& request, const proto::MsgC2SRemoveFriend& message);

  // A made-up player's answer to an invitation.
  void answerInvitation(Player& madeUp, Player& inviter);
  void befriend(Player& one, Player& other);
  // With `relations`, which the client waits for before it takes another accept.
  void pushFriendList(const Player& player);
  proto::PlayerFriends describe(const google::protobuf::RepeatedField<int64_t>& players);
  proto::PlayerFriends recommendFor(const Player& player);
};

}  // namespace standin
