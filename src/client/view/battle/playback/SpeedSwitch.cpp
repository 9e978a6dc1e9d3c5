/*
 * Keeps the replay speed in one setting and shows it as one of three buttons. A permitted tap
 * changes the setting, and showSpeed then turns it into button visibility and the scheduler's time
 * scale.
 */
#include "client/view/battle/playback/SpeedSwitch.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/battle/BattleConfig.h"
#include "client/model/hub/GameData.h"
#include "config/player.pb.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace BattleConfig;
namespace {

constexpr std::array kSpeeds{BattleSpeedLevel1, BattleSpeedLevel2, BattleSpeedLevel3};

// A reference, so assigning to the result writes the setting itself.
double& chosenSpeed() { return settings().CONFIG_BATTLE_SPEED_RATIO; }

}  // namespace

void SpeedSwitch::applyChosenSpeed() { engine::scheduler().setTimeScale(chosenSpeed()); }

SpeedSwitch::SpeedSwitch(bool isUngated) : _isUngated(isUngated) {
  engine::LayoutBinding binding(*this);
  binding.outlets("btnSpeed{i}", _buttons).on("switchSpeed", this, &SpeedSwitch::onTap);
  // Loading fills the bound buttons, which showSpeed dereferences, so it has to come first.
  addChild(engine::Layouts::Instance().load("SpeedSwitch.ccbi", binding));
  showSpeed();
}

void SpeedSwitch::onTap() {
  if (!_isUngated && !gameData().checkSystemOpenCondition(Feature::BattleSpeed, false)) {
    const int level = AllConfig::systemopen().at(static_cast<int>(Feature::BattleSpeed)).type_value();
    return prompts().toast(_tr("speed_up_on_battle%{level}", {{"level", level}}));
  }
  // The player toggles between the first two; the third is only ever set from outside, and stays.
  if (chosenSpeed() == BattleSpeedLevel3) return setVisible(false);
  chosenSpeed() = chosenSpeed() == BattleSpeedLevel1 ? BattleSpeedLevel2 : BattleSpeedLevel1;
  showSpeed();
}

// The comparison is exact: a setting equal to none of the three speeds hides all the buttons, yet
// still becomes the time scale.
void SpeedSwitch::showSpeed() {
  for (size_t level = 0; level < kSpeeds.size(); ++level) {
    _buttons[level]->setVisible(kSpeeds[level] == chosenSpeed());
  }
  applyChosenSpeed();
}

}  // namespace client
