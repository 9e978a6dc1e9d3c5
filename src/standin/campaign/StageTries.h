#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The day's tries at the stages: renewing them, buying more, and spending them on sweeps.
class StageTries : public Feature {
public:
  explicit StageTries(Game& game);

  void onNewDay(Player& player) override;
  void onTick(Player& player) override;

private:
  void buyForCampaign(Request& request, const proto::ReqForcibleBuyStage& message);
  void buyForActivity(Request& request, const proto::ReqForcibleBuyActivityStage& message);
  void sweep(Request& request, const proto::QuickFightInstanceC2S& message);
};

}  // namespace standin
