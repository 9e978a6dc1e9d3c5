/*
 * Drives the card picker for card soul, rebirth and the tower. Each test opens the skill-up
 * screen, has the controller show the picker for one purpose and taps cards; leaving the picker
 * brings the skill-up screen back, with the choice stored in EnhancePicks or, for the tower, in
 * Bable. The selection lives in the isSelected flag of card objects that the picker shares with
 * the candidate list, so the tests compare the picker's own count with the flags of that list, and
 * a flag set before the picker opens carries into it.
 */
#include "client/framework/Localization.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/item/Card.h"
#include "client/model/tower/Bable.h"
#include "journeys/enhance/SkillUpJourney.h"
#include "standin/player/Player.h"

namespace client {
namespace {

// Counts over the list handed in rather than over the picker's own total, so a flag left behind on
// a card that the picker no longer counts still shows.
int flaggedAmong(const CardList& cards) {
  return static_cast<int>(std::ranges::count_if(cards, [](const CardPtr& card) { return card->isSelected; }));
}

// Card soul, rebirth and the tower open the picker from screens that are not built yet; the enhance
// controller's own entry to each purpose stands in for them.
// Three more idle cards, so that more than five may be melted.
players::Preset withSpareCards() {
  return players::veteran().with([](standin::Player& player) {
    // Copying the config of the player's first card needs no fixed id, but the preset must own at
    // least one card.
    const int configId = player.state().card().card(0).config_id();
    for (int i = 0; i < 3; ++i) player.inventory().addCard(configId);
  });
}

TEST_F(ImprovementJourneySkillUp, PickerForCardSoulTakesAtMostFiveAndItsTotalsFollowTheFlags) {
  openSkillUpScreen(withSpareCards());
  controller().disPlayCardListFor(CardListType::CARD_SOUL);
  game.advance(1);
  const CardList candidates = EnhancePicks::getCardsForRefinedList();
  // Seven cards are the least this test can use: five fill the limit, the sixth is refused, and
  // the seventh, at index 6, is later picked from beyond the first five.
  ASSERT_GE(picker().shownCards().size(), 7u);
  const CardList shown = picker().shownCards();
  picture("picker-card-soul");

  for (int i = 0; i < 5; ++i) tapCard(shown[i]);
  EXPECT_EQ(picker().selectedCount(), 5);
  tapCard(shown[5]);
  EXPECT_TRUE(game.showsText(_tr("657")));
  EXPECT_EQ(picker().selectedCount(), 5);
  EXPECT_FALSE(shown[5]->isSelected);
  // A selected card still comes off.
  tapCard(shown[4]);
  EXPECT_EQ(picker().selectedCount(), 4);
  EXPECT_TRUE(game.shows("node_bottom"));
  picture("picker-card-soul-chosen");

  // With a card beyond the first five picked, select-all takes the first five shown and leaves nothing else
  // flagged.
  tapCard(shown[3]);
  tapCard(shown[6]);
  // Cards 0 to 3 were still chosen; 3 came off and 6 went on, so 0, 1, 2 and 6 make four.
  EXPECT_EQ(picker().selectedCount(), 4);
  game.tap("bn_selectAll");
  game.advance(0.3);
  EXPECT_EQ(picker().selectedCount(), 5);
  // Five flags among all candidates, together with the first five shown being flagged, leave no
  // room for a stray one such as card 6.
  EXPECT_EQ(flaggedAmong(candidates), 5);
  int64_t money = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(picker().shownCards()[i]->isSelected) << i;
    money += picker().shownCards()[i]->getCardSoulCost();
  }
  EXPECT_FALSE(shown[6]->isSelected);
  EXPECT_EQ(picker().moneyTotal(), money);
  // Again with as many chosen as it would choose: it clears them all.
  game.tap("bn_selectAll");
  game.advance(0.3);
  EXPECT_EQ(picker().selectedCount(), 0);
  EXPECT_EQ(flaggedAmong(candidates), 0);

  // The cards are read from their rows before the taps, because confirming leaves the picker. The
  // stored list is then compared in order, first before second.
  const CardPtr first = rows()[0]->getCard(), second = rows()[1]->getCard();
  tapRow(rows()[0]);
  tapRow(rows()[1]);
  game.tap("bn_confirm");
  game.advance(0.6);
  ASSERT_NE(game.find<SkillUpView>(), nullptr);
  EXPECT_EQ(EnhancePicks::Instance().getRefinedCards(), (CardList{first, second}));
}

TEST_F(ImprovementJourneySkillUp, PickerBackPutsBackTheFlagsItFoundAndAFilterClearsThem) {
  openSkillUpScreen();
  const CardList candidates = EnhancePicks::getCardsForRefinedList();
  ASSERT_GE(candidates.size(), 3u);
  // The flag is set on the card itself before the picker opens, so that it belongs to the state
  // that going back must restore.
  candidates[0]->isSelected = true;
  controller().disPlayCardListFor(CardListType::CARD_SOUL);
  game.advance(1);
  // A card flagged beforehand counts at once.
  EXPECT_EQ(picker().selectedCount(), 1);
  EXPECT_TRUE(game.shows("node_bottom"));
  // Whether or not one of these three rows holds the card flagged beforehand, toggling them
  // changes the flags, so the checks after going back can pass only if the old flags are restored.
  for (int i = 0; i < 3; ++i) tapRow(rows()[i]);
  game.tap("btnBack");
  game.advance(0.6);
  ASSERT_NE(game.find<SkillUpView>(), nullptr);
  EXPECT_TRUE(candidates[0]->isSelected);
  EXPECT_EQ(flaggedAmong(candidates), 1);

  controller().disPlayCardListFor(CardListType::CARD_SOUL);
  game.advance(1);
  game.tap("bn_filter");
  game.advance(0.5);
  game.tap("pop4Confirm");
  game.advance(0.5);
  // Nothing chosen in the filter: list and flags stay.
  EXPECT_EQ(flaggedAmong(candidates), 1);
  EXPECT_EQ(picker().shownCards().size(), candidates.size());
  // Taking the grade of the flagged card means that this card itself passes the filter. The count
  // of zero below therefore shows that filtering clears the flags of matching cards too, not just
  // of those it hides.
  const int grade = candidates[0]->getMaxGrade();
  game.tap("bn_filter");
  game.advance(0.5);
  game.tap("pop4Callback" + std::to_string(grade));
  game.tap("pop4Confirm");
  game.advance(0.5);
  EXPECT_EQ(flaggedAmong(candidates), 0);
  EXPECT_EQ(picker().selectedCount(), 0);
  for (const auto& card : picker().shownCards()) EXPECT_EQ(card->getMaxGrade(), grade);
  picture("picker-card-soul-filtered");
}

TEST_F(ImprovementJourneySkillUp, PickerForRebirthRefusesCardsOfAFormationAndTakesOneFreeCard) {
  openSkillUpScreen();
  controller().disPlayCardListFor(CardListType::CARD_REBORN);
  game.advance(1);
  picture("picker-rebirth");
  PlayStatesCardListItem* held = nullptr;
  PlayStatesCardListItem* free = nullptr;
  // Looks for the first row of each kind. A free card must be outside every formation and also not
  // at work, so a row may fit neither.
  for (auto* row : rows()) {
    if (row->getCard()->getHasBattleFormation() && !held) held = row;
    if (!row->getCard()->getHasBattleFormation() && !row->getCard()->getCradIsWorkState() && !free)
      free = row;
  }
  if (!held) {
    // The rows at hand may hold no card of a formation, so the list is scrolled and rows() is read
    // afresh at each check until one turns up.
    game.scrollUntil(game.node<engine::Node>("node_listContainer"), [&] {
      for (auto* row : rows())
        if (row->getCard()->getHasBattleFormation()) held = row;
      return held != nullptr;
    });
  }
  ASSERT_NE(held, nullptr);
  tapRow(held);
  EXPECT_TRUE(game.showsText(_tr("battle_card_cannot_dismantled")));
  ASSERT_NE(game.find<CardListView>(), nullptr);
  EXPECT_TRUE(EnhancePicks::Instance().getRebornCards().empty());

  game.advance(2);
  // The search for a held card may have scrolled the list, so the free row is looked up again
  // instead of relying on the pointer found earlier.
  ASSERT_NE(
      free = [&]() -> PlayStatesCardListItem* {
        for (auto* row : rows())
          if (!row->getCard()->getHasBattleFormation() && !row->getCard()->getCradIsWorkState()) return row;
        return nullptr;
      }(),
      nullptr);
  // The card is kept before the tap, since for this purpose a single tap completes the choice and
  // leaves the picker without a confirm button.
  const CardPtr card = free->getCard();
  tapRow(free);
  ASSERT_NE(game.find<SkillUpView>(), nullptr);
  EXPECT_EQ(EnhancePicks::Instance().getRebornCards(), (CardList{card}));
}

TEST_F(ImprovementJourneySkillUp, PickerForTheTowerLendsTheCardTapped) {
  openSkillUpScreen();
  controller().disPlayCardListFor(CardListType::BABLE_SHARE);
  game.advance(1);
  picture("picker-tower");
  ASSERT_FALSE(rows().empty());
  const CardPtr card = rows()[0]->getCard();
  tapRow(rows()[0]);
  ASSERT_NE(game.find<SkillUpView>(), nullptr);
  // Comparing the card pointers shows that the very card tapped is lent, not merely one of the
  // same config.
  EXPECT_EQ(Bable::Instance().getSharedCard(), card);
}

}  // namespace
}  // namespace client
