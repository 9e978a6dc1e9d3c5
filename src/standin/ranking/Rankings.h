#pragma once

#include "protocol/home.pb.h"
#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class BattleFormation;
class CardPositions;
}  // namespace Trelvonic::Protocol

namespace standin {

// The three rankings, and the public profile of any player.
class Rankings : public Feature {
public:
  explicit Rankings(Game& game);

  static proto::PlayerSummary summaryOf(const Player& player);
  // A saved line-up as other players see it: each card with its config and level.
  static void describe(Player& player, const proto::BattleFormation& formation, proto::CardPositions& cards);

  void greet(Player& player) override { player.send(all()); }

private:
  proto::RankInformationS2C all();
  void list(Request& request, const proto::RankInformationQueryC2S&) { request.reply(all()); }
  void show(Request& request, const proto::QueryPlayerShowC2S& message);
};

}  // namespace standin
