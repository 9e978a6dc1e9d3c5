/*
 * Fills a story card with one text and an optional picture. The dialogue type picks the layout,
 * its label, the way in and the way out; the tap and the closing are left to StoryCard.
 */
#include "client/view/scenario/stage/ScenarioDialogView.h"

#include "client/manager/ResManager.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
using StageConfig::DialogueTypeChapter;

ScenarioDialogView::ScenarioDialogView(std::string text, int picId, StageConfig::DialogueType type,
                                       base::Callback<void()> onClosed)
    : StoryCard("ScenarioDialogView", type == DialogueTypeChapter ? Leaving::AtOnce : Leaving::Shrinking,
                std::move(onClosed)) {
  const bool isChapter = type == DialogueTypeChapter;
  Layout& layout =
      *addChild(Layouts::Instance().load(isChapter ? "ScenarioDialog.ccbi" : "ScenarioStageDialog.ccbi"));
  layout.get<Label>(isChapter ? "labelChapterDesc" : "labelDialog").setText(std::move(text));
  // A picId of 0 or less leaves the picture container as loaded.
  if (picId > 0) _res(picId).showIn(layout.get("containerPicture"));
  if (isChapter) popIn();
}

}  // namespace client
