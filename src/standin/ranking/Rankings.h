#pragma once

#include "protocol/card_position.pb.h"
#include "protocol/home.pb.h"
#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class BattleFormation;
}  // namespace Trelvonic::Protocol

namespace standin {

// The three rankings, and the public profile of any player.
class Rankings : public Feature {
public:
  explicit Rankings(Game& game);

  static proto::PlayerSummary summaryOf(const Player& player);
  // A saved line-up as other players see it: each card with its config and level.
  static void describe(Player& player, const proto::BattleFormation& formation, proto::CardPositions& cards);
  // The same for a defender, with each card on the cell where the attacker's board shows it.
  static void describeFacing(Player& player, const proto::BattleFormation& formation,
                             google::protobuf::RepeatedPtrField<proto::CardPosition>& cards);

  void greet(Player& player) override { player.send(all()); }

private:
  proto::RankInformationS2C all();
  void list(Request& request, const proto::RankInformationQueryC2S&) { request.reply(all()); }
  void show(Request& request, const proto::QueryPlayerShowC2S& message);
};

}  // namespace standin
