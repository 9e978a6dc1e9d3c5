#pragma once

#include "base/Callback.h"
#include "base/Weak.h"
#include "client/model/scenario/ScenarioStage.h"

namespace client {

class BattleController;
class BattleView;

// What precedes the battles of a check point until one is won: the story, a new kind of card, then the guide.
// Each step carries a copy to the next, so it needs nobody to own it, and ends with the battle screen.
class StageOpening {
public:
  StageOpening(StagePtr stage, BattleController& battle);

  void begin() const;

private:
  using Step = void (StageOpening::*)() const;

  void endStory() const;
  void checkNewCard() const;
  void showCardType() const;
  void triggerStageTroopIntroduction() const;

  base::Callback<void()> then(Step step) const;
  BattleView& view() const;

  StagePtr _stage;
  base::Weak<BattleController> _battle;
};

}  // namespace client
