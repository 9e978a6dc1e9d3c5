#pragma once

#include "standin/core/Feature.h"

namespace standin {

// A player's friends, those who ask to become one, and those who might.
class Friends : public Feature {
public:
  explicit Friends(Game& game);

private:
  void query(Request& request, const proto::MsgC2SQueryRelation& message);
  proto::PlayerFriends describe(const google::protobuf::RepeatedField<int64_t>& players);
  proto::PlayerFriends recommendFor(const Player& player);
};

}  // namespace standin
