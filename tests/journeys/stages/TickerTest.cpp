#include "StagesJourney.h"

namespace {

using namespace client;

TEST_F(CampaignJourneyStages, TheTickerCoversNothingOnTheShortestScreen) {
  constexpr float kTickerTop = 178;
  const auto expectClear = [&](const std::string& name) {
    EXPECT_GE(game.node(name).worldBounds().y, kTickerTop) << name;
  };
  loginAs(players::veteran());
  openStagePopup(1010011);
  for (const char* name : {"popupBg", "btnStarBox", "labelStars"}) expectClear(name);
  // The activity hall, which leads to the activity stages, is not built yet.
  navigator().go(route::ActivityStage{});
  for (const char* name : {"slot_11", "slot_0", "slot_1"}) expectClear(name);
}

}  // namespace
