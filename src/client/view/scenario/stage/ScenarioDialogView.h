#pragma once

#include "client/model/scenario/StageConfig.h"
#include "client/view/scenario/stage/StoryCard.h"

namespace client {

// A story card of one text and one picture: a chapter's introduction, or the words before a battle.
class ScenarioDialogView : public StoryCard {
public:
  // `onClosed` follows the player's tap alone, never a removal by anybody else.
  ScenarioDialogView(std::string text, int picId, StageConfig::DialogueType type,
                     base::Callback<void()> onClosed);
};

}  // namespace client
