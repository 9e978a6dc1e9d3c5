#pragma once

#include "client/model/battle/BattleStart.h"

namespace Trelvonic::Protocol {
class ClientSync;
}

namespace client {

class ScenarioChapter;

// The sweep popup, as the models see it.
class SweepListener {
public:
  // Called before the inventory has applied the block.
  virtual void onhookOnceResult(const proto::ClientSync& sync) = 0;
  virtual void reset() = 0;

protected:
  ~SweepListener() = default;
};

// The campaign screen, as the models see it.
class ScenarioListener {
public:
  virtual void updateView() = 0;
  virtual void refreshTaskTip() = 0;
  // Null unless the sweep popup is open.
  virtual SweepListener* getPopQuickFightView() = 0;
  virtual void alertHookEliteChapter(const ScenarioChapter& chapter) = 0;
  // Its controller enters the battle and tells the stage's story.
  virtual void startBattle(const fight::Stage& fight) = 0;

protected:
  ~ScenarioListener() = default;
};

}  // namespace client
