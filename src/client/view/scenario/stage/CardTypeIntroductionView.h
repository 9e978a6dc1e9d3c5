#pragma once

#include "client/model/scenario/ScenarioStage.h"
#include "client/view/scenario/stage/StoryCard.h"

namespace client {

// The picture that introduces a stage's new kind of card.
class CardTypeIntroductionView : public StoryCard {
public:
  // `onClosed` follows the player's tap alone, never a removal by anybody else.
  CardTypeIntroductionView(const ScenarioStage& stage, base::Callback<void()> onClosed);
};

}  // namespace client
