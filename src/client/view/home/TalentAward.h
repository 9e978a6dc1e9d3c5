#pragma once

#include <optional>

#include "base/Weak.h"
#include "client/model/talent/TalentEvents.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
class Sprite;
}  // namespace engine

namespace client {

class HomeTop;

// The signs over the talent building: points that wait to be collected, and level-ups that run or are done.
class TalentAward : public base::Owner {
public:
  explicit TalentAward(engine::Layout& homeLayout);

  void enter(HomeTop& header);
  void leave();

private:
  void updateTalentData();
  void showCollected(const proto::TalentGetPointResultS2C& reply);
  void onUpgradeRunning();
  void onUpgradesEnded(EndedTalents& talents, BankLevelUp& bank);
  void onUpgradeDone();
  void pulseAgain();

  engine::Node& _place;
  engine::Node& _doneSign;
  engine::Layout* _icon = nullptr;
  engine::Sprite* _award = nullptr;
  base::Weak<HomeTop> _header;
  base::Weak<engine::Node> _upgradeAnimation;
  int _upgradeCount = 0;
  std::optional<int64_t> _oldTalentValue;
};

}  // namespace client
