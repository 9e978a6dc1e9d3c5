#pragma once

#include "engine/scene/Node.h"
#include "schema/Messages.h"

namespace engine {
class Label;
}

namespace Trelvonic::Protocol {
class CardCombineSkillEvent;
}

namespace client {

// What a replay writes across the field: the round, the loot so far, and the names of combined skills.
class BattleBanners : public engine::Node {
public:
  // Gives the seconds to wait; 0 when the skill has no banner.
  static double showCombinedSkill(engine::Node& screen, const proto::CardCombineSkillEvent& event);

  BattleBanners();

  void updateRound(int round);
  // The counter of dropped items stays hidden unless it is asked for.
  void showDropBanner() { _dropBanner->setVisible(true); }
  void updateDropCount(int count);

private:
  engine::Label* _round = nullptr;
  engine::Node* _dropBanner = nullptr;
  engine::Label* _dropCount = nullptr;
};

}  // namespace client
