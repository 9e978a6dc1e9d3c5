/*
 * Plays a veteran from the city to the question asked before a melt, and checks its words against
 * the cards chosen in the model; the journey ends there, with the question unanswered.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "client/framework/Localization.h"
#include "client/model/item/Card.h"
#include "client/model/soul/CardSoul.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

TEST_F(PlayedFindingsJourney, TheQuestionBeforeAMeltNamesTheCardsThatBurn) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_lianhun0");
  game.waitFor("CardSoulBaseView", 2);
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("tab2");
  game.advance(0.6);
  game.tap("bn_patchAdd");
  game.advance(0.3);
  const CardList chosen = CardSoul::Instance().getRefinedCards();
  // With no card chosen the loop below would check nothing and the test would pass.
  ASSERT_FALSE(chosen.empty());
  game.tap("bn_xilian");
  game.advance(0.6);
  const std::vector<std::string> shown = game.texts();
  for (const auto& card : chosen) {
    // Name and grade go through the localized pattern, and the result need only be part of a shown
    // text, so one label may list several cards.
    const std::string name =
        _tr("card_soul_melted_%{name}_%{grade}", {{"name", card->getName()}, {"grade", card->getMaxGrade()}});
    EXPECT_TRUE(std::ranges::any_of(
        shown, [&name](const std::string& text) { return text.find(name) != std::string::npos; }))
        << "the question names " << name;
  }
  picture("refine-question");
}

}  // namespace
}  // namespace client
