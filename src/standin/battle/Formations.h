#pragma once

#include "protocol/formation.pb.h"
#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class CardPositions;
}

namespace standin {

// The five formations that the server keeps, and the rules for any line-up.
class Formations : public Feature {
public:
  using Reply = proto::SaveBattleFormationResultS2C;

  explicit Formations(Game& game);

  // The first rule that the line-up breaks, or NO_ERROR_CODE.
  static Reply::Error check(Player& player, const proto::BattleFormation& formation);
  // The line-up of a fight request.
  static proto::BattleFormation from(const proto::CardPositions& cards);
  // The line-up saved as that defence, else the first attack formation; none where neither has a card.
  static proto::BattleFormation defenceOf(const Player& player, proto::BattleIndex defence);

private:
  void save(Request& request, const proto::SaveBattleFormationC2S& message);
};

}  // namespace standin
