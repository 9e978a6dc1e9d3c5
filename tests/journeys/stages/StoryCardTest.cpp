/*
 * Tries the story cards by themselves, outside the flow of a stage. One test lays each kind on the
 * running scene with a counting callback; the other builds cards from the dialogue configuration
 * and measures their text without showing them.
 */
#include "StagesJourney.h"
#include "client/config/AllConfig.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/scenario/stage/CardTypeIntroductionView.h"
#include "client/view/scenario/stage/ScenarioDialogView.h"
#include "engine/text/Label.h"

namespace {

using namespace client;
using namespace engine;
using namespace StageConfig;

TEST_F(CampaignJourneyStages, AStoryCardHandsOverOnlyAfterThePlayersTap) {
  loginAs(players::fresh());
  int handOvers = 0;
  const base::Callback<void()> count{this, [&] { ++handOvers; }};
  const auto& chapter = AllConfig::worldview().at(2);
  const auto& scene = AllConfig::dialogue().at(1020061);
  // Makers rather than finished cards, because each kind is needed twice: once to be removed
  // untapped, once to be tapped.
  const std::map<std::string, std::function<NodePtr()>> cards{
      {"chapter",
       [&] {
         return make<ScenarioDialogView>(chapter.desc(), chapter.illustration_pic(), DialogueTypeChapter,
                                         count);
       }},
      {"stage",
       [&] {
         return make<ScenarioDialogView>(scene.desc(), scene.portrait_pic(), DialogueTypeStage, count);
       }},
      {"new-card", [&] { return make<CardTypeIntroductionView>(*stage(1020011), count); }}};

  for (const auto& [kind, makeCard] : cards) {
    handOvers = 0;
    Node* removed = runningScene().addChildView(makeCard());
    game.advance(3);
    game.picture("campaign/story-card-" + kind);
    // Neither three seconds of waiting nor the removal itself may count as the player's tap.
    removed->removeFromParent();
    EXPECT_EQ(handOvers, 0) << kind;

    runningScene().addChildView(makeCard());
    // Two taps before the card has had time to close must hand over once, not twice.
    game.tapAt({5, 500});
    game.tapAt({5, 500});
    game.advance(kPopIn);
    EXPECT_EQ(handOvers, 1) << kind;
    EXPECT_FALSE(game.find<StoryCard>()) << kind;
  }
}

TEST_F(CampaignJourneyStages, EveryStoryBeforeABattleFitsAboveTheScreensEdge) {
  loginAs(players::fresh());
  for (const auto& row : AllConfig::dialogue()) {
    if (row.type() != 1) continue;
    const auto card =
        make<ScenarioDialogView>(row.desc(), row.portrait_pic(), DialogueTypeStage, base::Callback<void()>());
    // A text too long for its card would push the label's lower edge down to 0 or below.
    EXPECT_GT(card->find("labelDialog")->worldBounds().y, 0) << row.id();
  }
}

}  // namespace
