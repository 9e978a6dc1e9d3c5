#pragma once

#include "standin/core/Feature.h"

namespace standin {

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
