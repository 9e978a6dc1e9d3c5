#pragma once

#include <optional>

#include "protocol/formation.pb.h"
#include "standin/battle/Simulator.h"
#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class CardPositions;
}

namespace standin {

// What every fight at a stage of the tables goes through, in the campaign and in a guild's chapters alike.

// Names the stage, its ground and its defenders by cell, the first of them leading, as a fight check's
// answer: the preview shows the ground that the fight is fought on.
void describeDefenders(const cfg::StageConfig& stage, proto::FightErrorBS2CS::Info& info);

struct StageBattle {
  proto::BattleFormation lineUp;
  Fight fight;
};

// Fights the two armies on the stage's ground, with a fresh seed.
Fight fightOnStage(Game& game, Army attackers, Army defenders, const cfg::StageConfig& stage);

// Fights the cards of a fight request against `defenders` on the stage's ground, with a fresh seed. None, and
// nothing fought, when the cards make no line-up that the player may field.
std::optional<StageBattle> fightAtStage(Player& player, const proto::CardPositions& cards, Army defenders,
                                        const cfg::StageConfig& stage);

// The answer to a stage fight: its grade and its record.
proto::FightResult resultOf(Fight& fight, proto::FightResult::Level grade);

// The fights of the campaign and of the activity stages, and who won each campaign stage first.
class StageFights : public Feature {
public:
  explicit StageFights(Game& game);

  void greet(Player& player) override;

private:
  void checkCampaign(Request& request, const proto::FightReqCheckCS2BS& message);
  void checkActivity(Request& request, const proto::ActivityFightReqCheckCS2BS& message);
  void fight(Request& request, const proto::FightReqCS2BS& message);
  void noteFirstKill(const Player& player, int stage, const proto::NormalBattleResult& battle);
};

}  // namespace standin
