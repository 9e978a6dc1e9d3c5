#include <map>

#include "client/common/Consts.h"
#include "client/framework/Localization.h"
#include "client/model/item/Props.h"
#include "client/model/player/Player.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/soul/CardSoulChipListView.h"
#include "client/view/soul/CardSoulRefineChipView.h"
#include "config/item.pb.h"
#include "journeys/soul/CardSoulJourney.h"
#include "schema/AllConfig.h"
#include "standin/player/Reward.h"

namespace client {
namespace {

// Three kinds of chip of each grade, of three and of one piece.
players::Preset withChips() {
  return players::veteran().with([](standin::Player& player) {
    std::map<int, int> kinds;
    for (const auto& item : schema::AllConfig::item()) {
      if (item.item_type() != iType_CardChip || kinds[item.rare()] >= 3) continue;
      player.treasury().grant(standin::Reward::item(item.id(), kinds[item.rare()] == 2 ? 1 : 3));
      ++kinds[item.rare()];
    }
  });
}

class CardSoulJourneyChips : public CardSoulJourney {
protected:
  void openChips() {
    openCardSoul(withChips());
    tapTab(3);
    ASSERT_NE(game.find<CardSoulRefineChipView>(), nullptr);
  }
  CardSoulChipListView& picker() {
    auto* view = game.find<CardSoulChipListView>();
    if (!view) throw std::logic_error("the chip picker is not shown");
    return *view;
  }
  // Taps a chip of the list's first row; a chip of several pieces asks how many, and the chooser's
  // first number is taken.
  void tapChip(int slot) {
    const PropsPtr chip = picker().shownChips().at(static_cast<size_t>(slot - 1));
    game.tap("chip_icon" + std::to_string(slot));
    game.advance(0.7);
    if (chip->getSelectedCount() == 0 && game.find<InputPopup>()) {
      game.tap("menu_pop1");
      game.advance(0.3);
    }
  }
  CardSoulRefineChipView& page() { return *game.find<CardSoulRefineChipView>(); }
};

TEST_F(CardSoulJourneyChips, ChipsChosenByGradeAndNumberMeltIntoSoul) {
  openChips();
  picture("refine-chips-empty");
  game.tap("bn_addChip1");
  game.advance(0.6);
  picture("chip-picker-all");
  ASSERT_GE(picker().shownChips().size(), 2u);

  // Back puts every count back as it was.
  tapChip(1);
  EXPECT_GT(picker().shownChips()[0]->getSelectedCount(), 0);
  game.back();
  game.advance(0.6);
  for (const auto& chip : CardSoul::getChipsForRefinedList()) EXPECT_EQ(chip->getSelectedCount(), 0);
  EXPECT_TRUE(cardSoul().getRefinedChips().empty());
  picture("refine-chips-back-restores");

  game.tap("bn_addChip1");
  game.advance(0.6);
  game.tap("chip_tab4");
  game.advance(0.3);
  EXPECT_EQ(picker().grade(), ChipGrade::GRADE_4);
  for (const auto& chip : picker().shownChips()) EXPECT_EQ(chip->getMaxGrade(), 4);
  ASSERT_GE(picker().shownChips().size(), 2u);
  const PropsPtr many = picker().shownChips()[0];
  game.tap("chip_icon1");
  game.advance(0.7);
  if (many->getCount() > 1) {
    ASSERT_NE(game.find<InputPopup>(), nullptr);
    picture("chip-number-chooser");
    game.tap("menu_pop1");
    game.advance(0.3);
  }
  tapChip(2);
  EXPECT_EQ(game.textOf("label_numInfo"), "2/6");
  picture("chip-picker-grade");
  game.tap("bn_chipConfirm");
  game.advance(0.6);

  const PropsList chosen = cardSoul().getRefinedChips();
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(page().shownChipIds()[0], chosen[0]->getId());
  picture("refine-chips-chosen");

  std::map<int, int64_t> left;
  for (const auto& chip : chosen)
    left[chip->getConfigId()] = serverItems(chip->getConfigId()) - chip->getSelectedCount();
  const int64_t soul = server().common().jianghun(), coins = server().common().coin();
  const int64_t cost = page().costFigure(), gain = page().soulFigure(), coinGain = page().coinFigure();
  game.tap("bn_xilian");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.advance(0.2);
  picture("refine-chips-burning");
  game.advance(2);
  picture("refine-chips-soul-rises");
  for (const auto& [configId, count] : left) EXPECT_EQ(serverItems(configId), count) << configId;
  EXPECT_EQ(server().common().jianghun(), soul + gain);
  EXPECT_EQ(server().common().coin(), coins - cost + coinGain);
  EXPECT_EQ(player().getCardSoul(), soul + gain);
  EXPECT_TRUE(cardSoul().getRefinedChips().empty());
  for (const auto& chip : CardSoul::getChipsForRefinedList()) EXPECT_EQ(chip->getSelectedCount(), 0);
}

TEST_F(CardSoulJourneyChips, AutoAddTakesSixLowGradeKindsWhole) {
  openChips();
  game.tap("bn_patchAdd");
  game.advance(0.3);
  const PropsList chosen = cardSoul().getRefinedChips();
  ASSERT_EQ(chosen.size(), 6u);
  for (const auto& chip : chosen) {
    EXPECT_LT(chip->getMaxGrade(), kTopGrade);
    EXPECT_EQ(chip->getSelectedCount(), chip->getCount());
  }
  for (const auto& chip : CardSoul::getChipsForRefinedList()) {
    if (std::ranges::find(chosen, chip) == chosen.end()) {
      EXPECT_EQ(chip->getSelectedCount(), 0);
    }
  }
  picture("refine-chips-auto-add");
}

// Grade tabs count kinds over the chips on show, so more than six can be chosen in all: removing a shown one
// brings the seventh into the slots, so what is sent is what the slots show.
TEST_F(CardSoulJourneyChips, RemovingAChipShowsTheHiddenSeventhThatWillBeSent) {
  openChips();
  // Reached by choosing six under one grade and more under another; set here to spare the list's scrolling.
  PropsList seven = CardSoul::getChipsForRefinedList();
  ASSERT_GE(seven.size(), 7u);
  seven.resize(7);
  for (const auto& chip : seven) chip->setSelectedCount(1);
  cardSoul().setRefinedChips(seven);
  game.tap("bn_addChip1");
  game.advance(0.6);
  game.tap("bn_chipConfirm");
  game.advance(0.6);
  EXPECT_EQ(page().shownChipIds()[5], seven[5]->getId());

  game.tap("soul_remove_chip2");
  game.advance(0.3);
  EXPECT_EQ(page().shownChipIds()[5], seven[6]->getId());
  std::map<int, int64_t> left;
  for (size_t i = 0; i < seven.size(); ++i)
    left[seven[i]->getConfigId()] = serverItems(seven[i]->getConfigId()) - (i == 1 ? 0 : 1);
  game.tap("bn_xilian");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.advance(3);
  for (const auto& [configId, count] : left) EXPECT_EQ(serverItems(configId), count) << configId;
}

// The coin check uses the cost on show: short of it, the player is told and nothing is sent.
TEST_F(CardSoulJourneyChips, ChipsThePlayerCannotPayForAreNotSent) {
  openCardSoul(withChips().with([](standin::Player& player) { player.common().set_coin(0); }));
  tapTab(3);
  // The lowest grades melt for nothing; four stars cost coins.
  game.tap("bn_addChip1");
  game.advance(0.6);
  game.tap("chip_tab4");
  game.advance(0.3);
  tapChip(1);
  game.tap("bn_chipConfirm");
  game.advance(0.6);
  ASSERT_GT(page().costFigure(), 0);
  game.tap("bn_xilian");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr("not enough coin")));
  EXPECT_FALSE(game.showsText(_tr(Strings::SOUL_BE_SURE_TO_REFINE_CHIP)));
  EXPECT_EQ(game.server.countRequests<proto::ReqJianghun>(), 0);
  EXPECT_EQ(cardSoul().getRefinedChips().size(), 1u) << "the chip stays chosen";
}

// The spinner gives up on a melt of cards and the player moves to the chips: the late reply melts the cards
// but burns nothing here, and the chips chosen since stay chosen.
TEST_F(CardSoulJourneyChips, ACardMeltAnsweredOnTheChipTabLeavesTheChipsChosen) {
  openCardSoul(withChips());
  tapTab(2);
  game.tap("bn_patchAdd");
  game.advance(0.3);
  const CardList cards = cardSoul().getRefinedCards();
  ASSERT_FALSE(cards.empty());
  game.server.holdReplies();
  game.tap("bn_xilian");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.advance(16);
  // The spinner's time-out tells the player that the line is slow.
  game.tapText(_tr("ok"));
  game.advance(0.3);
  tapTab(3);
  game.tap("bn_patchAdd");
  game.advance(0.3);
  ASSERT_EQ(cardSoul().getRefinedChips().size(), 6u);
  game.server.releaseReplies();
  game.advance(3);
  EXPECT_FALSE(package().getCardById(cards.front()->getId())) << "the cards are melted all the same";
  ASSERT_EQ(cardSoul().getRefinedChips().size(), 6u);
  EXPECT_EQ(page().shownChipIds()[0], cardSoul().getRefinedChips()[0]->getId());
}

}  // namespace
}  // namespace client
