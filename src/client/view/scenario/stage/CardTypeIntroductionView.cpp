/*
 * Loads the layout, puts in the picture configured for the stage's id and pops the card in; the
 * base class takes the closing callback.
 */
#include "client/view/scenario/stage/CardTypeIntroductionView.h"

#include "client/config/AllConfig.h"
#include "config/campaign.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHintGap = 20;

}  // namespace

CardTypeIntroductionView::CardTypeIntroductionView(const ScenarioStage& stage,
                                                   base::Callback<void()> onClosed)
    : StoryCard("CardTypeIntroductionView", Leaving::Shrinking, std::move(onClosed)) {
  Layout& layout = *addChild(Layouts::Instance().load("CardTypeIntroductionView.ccbi"));
  auto& picture = layout.get<Sprite>("picture");
  picture.setFrame(SpriteFrame(AllConfig::newcard().at(stage.getStageId()).path()));
  // The hint goes 20 below the picture's lower edge, so the frame must be set first: the bounding
  // box follows its size.
  layout.get("tapHint").setPositionY(picture.boundingBox().y - kHintGap);
  popIn();
}

}  // namespace client
