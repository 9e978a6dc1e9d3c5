#pragma once

#include "client/model/battle/BattleEnums.h"
#include "engine/scene/Node.h"

namespace client {

// The numbers and words that float over what was hit or healed.
class BattleCardDamageView : public engine::Node {
public:
  static constexpr char kDamageFont[] = "client/widget/words/battle_number/battle_number_red.fnt";

  BattleCardDamageView();

  // The shares of a multi-hit rise from one point; other numbers take turns among four.
  void onDamage(double damage, PbDamageType type, double delaySeconds = 0, bool isMultiHit = false);
  // The word of a miss or a block.
  void onDamageType(PbDamageType type);
  // Nothing for the picture 0.
  void showWords(int picture);

private:
  engine::Node* _effectNode = add();
  size_t _count = 0;
  size_t _wordCount = 0;
};

}  // namespace client
