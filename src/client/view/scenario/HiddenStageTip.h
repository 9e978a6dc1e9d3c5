#pragma once

#include "engine/scene/Node.h"

namespace client {

class CardHeadView;
class ScenarioChapter;

// Shows the general who joins when a chapter's hidden stage is first won; a tap opens the card.
class HiddenStageTip : public engine::Node {
public:
  HiddenStageTip();

  // It hides in the first chapter, and throws for a later one without a hidden stage.
  void show(const ScenarioChapter& chapter);

private:
  CardHeadView* _head = nullptr;
};

}  // namespace client
