#pragma once

#include "client/model/battle/result/ResultLevel.h"
#include "client/view/component/BaseView.h"

namespace client {

class BattleResultView;

// The fanfare of a victory or a defeat. At its end it taps the result sheet for the player.
class BattleResultAnimation : public BaseView, public WithDelegate<BattleResultView> {
public:
  BattleResultAnimation(ResultLevel level, proto::FightType type);

private:
  void animPlayEndHandler();
};

}  // namespace client
