#include <map>

#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/soul/CardRebornPop.h"
#include "client/view/soul/CardRebornView.h"
#include "client/view/soul/CardSoulRefineCardView.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "journeys/soul/CardSoulJourney.h"
#include "schema/AllConfig.h"
#include "standin/player/CardLevels.h"

namespace client {
namespace {

std::vector<int> idsOf(const CardList& cards, size_t count) {
  std::vector<int> ids;
  for (size_t i = 0; i < std::min(count, cards.size()); ++i) ids.push_back(cards[i]->getId());
  return ids;
}

// Eight more idle cards of the lowest grade, so that auto-add fills the stove and a hidden sixth card can be.
players::Preset withSpareCards() {
  return players::veteran().with([](standin::Player& player) {
    int configId = 0;
    for (const auto& unit : schema::AllConfig::unit()) {
      if (unit.card_max_rank() == 0 && unit.is_exp_card() == 0 &&
          schema::AllConfig::jianghun().find(unit.id())) {
        configId = unit.id();
        break;
      }
    }
    for (int i = 0; i < 8; ++i) player.inventory().addCard(configId);
  });
}

TEST_F(CardSoulJourney, AutoAddedCardsBurnInTheStoveAndTheirSoulRises) {
  openCardSoul(withSpareCards());
  tapTab(2);
  auto* page = game.find<CardSoulRefineCardView>();
  ASSERT_NE(page, nullptr);
  picture("refine-cards-empty");

  game.tap("bn_patchAdd");
  game.advance(0.3);
  const CardList chosen = cardSoul().getRefinedCards();
  ASSERT_EQ(chosen.size(), 5u);
  for (const auto& card : chosen) EXPECT_LT(card->getMaxGrade(), kTopGrade);
  picture("refine-cards-auto-add");

  game.tap("soul_remove_card2");
  game.advance(0.3);
  EXPECT_EQ(page->shownCardIds()[1], 0) << "a removal leaves its slot empty";
  EXPECT_EQ(cardSoul().getRefinedCards().size(), 4u);
  picture("refine-cards-remove-one");

  // The picker opens with the four still marked; confirm keeps them.
  game.tap("bn_addCard2");
  game.advance(0.6);
  ASSERT_NE(game.find<CardListView>(), nullptr);
  EXPECT_EQ(game.find<CardListView>()->selectedCount(), 4);
  picture("refine-cards-picker");
  game.tap("bn_confirm");
  game.advance(0.6);
  page = game.find<CardSoulRefineCardView>();
  ASSERT_NE(page, nullptr);
  const CardList melted = cardSoul().getRefinedCards();
  ASSERT_EQ(melted.size(), 4u);
  EXPECT_EQ(page->shownCardIds()[3], melted[3]->getId()) << "the next drawing packs the slots";

  const int64_t soul = server().common().jianghun(), coins = server().common().coin();
  const int64_t cost = page->costFigure(), gain = page->soulFigure(), coinGain = page->coinFigure();
  game.tap("bn_xilian");
  game.advance(0.3);
  picture("refine-cards-confirm");
  game.tapText(_tr("ok"));
  game.advance(0.3);
  picture("refine-cards-stove");
  game.advance(2);
  picture("refine-cards-soul-rises");
  EXPECT_EQ(server().common().jianghun(), soul + gain);
  EXPECT_EQ(server().common().coin(), coins - cost + coinGain);
  EXPECT_EQ(player().getCardSoul(), soul + gain);
  for (const auto& card : melted) {
    EXPECT_FALSE(serverHasCard(card->getId()));
    EXPECT_FALSE(package().getCardById(card->getId()));
  }
  EXPECT_TRUE(cardSoul().getRefinedCards().empty());
  EXPECT_EQ(page->costFigure(), 0);
}

// More than five cards are refined when the picker's select-all keeps earlier marks: removing a shown one
// brings the sixth into the slots, so what is sent is what the slots show.
TEST_F(CardSoulJourney, RemovingACardShowsTheHiddenSixthThatWillBeSent) {
  openCardSoul(withSpareCards());
  tapTab(2);
  // No tap picks six: the picker refuses a sixth mark, and only its select-all over earlier marks leads here.
  CardList six = CardSoul::getCardsForRefinedList();
  six.resize(6);
  cardSoul().setRefinedCards(six);
  game.tap("bn_addCard1");
  game.advance(0.6);
  game.back();
  game.advance(0.6);
  auto* page = game.find<CardSoulRefineCardView>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(std::vector<int>(page->shownCardIds().begin(), page->shownCardIds().end()), idsOf(six, 5));

  game.tap("soul_remove_card1");
  game.advance(0.3);
  const std::vector<int> shown(page->shownCardIds().begin(), page->shownCardIds().end());
  EXPECT_EQ(shown, idsOf(cardSoul().getRefinedCards(), 5));
  EXPECT_EQ(shown.back(), six[5]->getId());

  game.tap("bn_xilian");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.advance(3);
  for (const int id : shown) EXPECT_FALSE(serverHasCard(id)) << id;
  EXPECT_TRUE(serverHasCard(six[0]->getId())) << "the removed card stays";
}

// The back key leaves while the stove still burns: the melted cards are gone from the inventory all the same.
TEST_F(CardSoulJourney, AMeltFinishedAfterTheScreenHasGoneIsStillApplied) {
  openCardSoul(withSpareCards());
  tapTab(2);
  game.tap("bn_patchAdd");
  game.advance(0.3);
  const std::vector<int> melted = idsOf(cardSoul().getRefinedCards(), 5);
  game.tap("bn_xilian");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.back();
  game.advance(3);
  EXPECT_EQ(game.find<CardSoulBaseView>(), nullptr);
  for (const int id : melted) EXPECT_FALSE(package().getCardById(id)) << id;
  EXPECT_EQ(player().getCardSoul(), server().common().jianghun());
  EXPECT_TRUE(cardSoul().getRefinedCards().empty());
}

// Every card raised, and its skill too, so that its level and skill rows add to the rebirth.
players::Preset withRaisedCards() {
  return players::veteran().with([](standin::Player& player) {
    const int64_t skill = schema::AllConfig::skillexp().at(2).total_exp();
    for (auto& card : *player.state().mutable_card()->mutable_card()) {
      standin::addExperience(card, 50000);
      card.set_skill_experience(skill);
    }
  });
}

TEST_F(CardSoulJourney, ACardIsRebornIntoExactlyTheMaterialsThePopupShows) {
  openCardSoul(withRaisedCards());
  tapTab(4);
  ASSERT_NE(game.find<CardRebornView>(), nullptr);
  EXPECT_EQ(game.find<CardRebornView>()->card(), nullptr);
  picture("rebirth-empty");

  game.tap("node_touchRect");
  game.advance(0.6);
  ASSERT_NE(game.find<CardListView>(), nullptr);
  picture("rebirth-pick");
  // The list puts idle cards first; a formation card would be refused.
  tapRow(rows().front());
  game.advance(0.6);
  auto* page = game.find<CardRebornView>();
  ASSERT_NE(page, nullptr);
  const CardPtr card = page->card();
  ASSERT_NE(card, nullptr);
  picture("rebirth-card");

  game.tap("bn_preview");
  game.advance(0.6);
  auto* popup = game.find<CardRebornPop>();
  ASSERT_NE(popup, nullptr);
  const RewardList materials = popup->materials();
  ASSERT_GT(materials.size(), 2u) << "the level's and the skill's rows add to the chips";
  picture("rebirth-preview");

  std::map<int, int64_t> itemsBefore;
  for (const auto& material : materials)
    if (material.type == 6) itemsBefore[material.configId] = serverItems(material.configId);
  game.tap("bn_reborn");
  game.advance(1);
  picture("rebirth-rewards");
  EXPECT_FALSE(serverHasCard(card->getId()));
  std::map<int, int64_t> gained;
  for (const auto& material : materials)
    if (material.type == 6) gained[material.configId] += material.count;
  for (const auto& [id, count] : gained) EXPECT_EQ(serverItems(id), itemsBefore[id] + count) << id;
  EXPECT_EQ(game.find<CardRebornPop>(), nullptr);
  EXPECT_TRUE(cardSoul().getRebornCards().empty());

  game.tap("confirmMenu");
  game.advance(0.3);
  ASSERT_NE(game.find<CardRebornView>(), nullptr);
  EXPECT_EQ(game.find<CardRebornView>()->card(), nullptr);
  picture("rebirth-empty-again");
}

// The preview button stands on the empty page too: its popup lists nothing, names no price and sends nothing.
TEST_F(CardSoulJourney, ARebirthPreviewWithoutACardOffersNothing) {
  openCardSoul();
  tapTab(4);
  ASSERT_EQ(game.find<CardRebornView>()->card(), nullptr);
  game.tap("bn_preview");
  game.advance(0.6);
  ASSERT_NE(game.find<CardRebornPop>(), nullptr);
  picture("rebirth-preview-empty");
  EXPECT_TRUE(game.find<CardRebornPop>()->materials().empty());
  EXPECT_FALSE(game.shows("sprite_coin"));
  EXPECT_FALSE(game.shows("sprite_money"));
  EXPECT_FALSE(game.shows("label_cost"));
  game.tap("bn_reborn");
  game.advance(0.6);
  EXPECT_EQ(game.server.countRequests<proto::SmeltCard>(), 0);
  EXPECT_NE(game.find<CardRebornPop>(), nullptr);
}

// A material tells what it is only once the list has seen a tap: the first touch after the popup opens
// arms the list, and the next one on an icon shows the tip; dragging the list disarms it again.
TEST_F(CardSoulJourney, ARebirthMaterialShowsItsTipOnlyAfterTheListHasSeenATap) {
  openCardSoul(withRaisedCards());
  tapTab(4);
  game.tap("node_touchRect");
  game.advance(0.6);
  tapRow(rows().front());
  game.advance(0.6);
  game.tap("bn_preview");
  game.advance(0.6);
  auto* popup = game.find<CardRebornPop>();
  ASSERT_NE(popup, nullptr);
  const auto& first = popup->materials().front();
  const auto& icon = game.node("item_" + std::to_string(first.configId));

  game.tap(icon);
  game.advance(0.3);
  EXPECT_FALSE(game.find<TipsInfo>()) << "the first touch only arms the list";
  game.tap(icon);
  game.advance(0.3);
  EXPECT_TRUE(game.find<TipsInfo>());
  picture("rebirth-material-tip");
  game.tapAt(game.node("label_cost").worldBounds().center());
  game.advance(0.3);
  ASSERT_FALSE(game.find<TipsInfo>());

  game.drag(game.spotOn(icon), game.spotOn(icon) + engine::Vec2{-200, 0});
  game.advance(0.6);
  game.tap(icon);
  game.advance(0.3);
  EXPECT_FALSE(game.find<TipsInfo>()) << "a drag of the list disarms it";
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// The back key leaves the screen while the rebirth is out: the popup leaves with its page, and the reply that
// comes later still takes the card and empties the choice.
TEST_F(CardSoulJourney, ARebirthAnsweredAfterTheScreenHasGoneIsStillApplied) {
  openCardSoul();
  tapTab(4);
  game.tap("node_touchRect");
  game.advance(0.6);
  tapRow(rows().front());
  game.advance(0.6);
  const CardPtr card = game.find<CardRebornView>()->card();
  ASSERT_NE(card, nullptr);
  game.tap("bn_preview");
  game.advance(0.6);
  game.tap("bn_reborn");
  game.back();
  game.advance(1);
  EXPECT_EQ(game.find<CardRebornPop>(), nullptr);
  EXPECT_EQ(game.find<CardSoulBaseView>(), nullptr);
  EXPECT_FALSE(package().getCardById(card->getId()));
  EXPECT_FALSE(serverHasCard(card->getId()));
  EXPECT_TRUE(cardSoul().getRebornCards().empty());
}

// Once its mask has timed out the player may close the popup while the rebirth is still out: the reply that
// comes after takes the card off the page, so it cannot be sent again.
TEST_F(CardSoulJourney, ARebirthAnsweredAfterThePopupHasClosedEmptiesThePage) {
  openCardSoul();
  tapTab(4);
  game.tap("node_touchRect");
  game.advance(0.6);
  tapRow(rows().front());
  game.advance(0.6);
  const CardPtr card = game.find<CardRebornView>()->card();
  ASSERT_NE(card, nullptr);
  game.tap("bn_preview");
  game.advance(0.6);
  game.server.holdReplies();
  game.tap("bn_reborn");
  game.advance(7);
  game.tap("bn_close");
  game.advance(0.6);
  ASSERT_EQ(game.find<CardRebornPop>(), nullptr);
  ASSERT_EQ(game.find<CardRebornView>()->card(), card);
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_FALSE(package().getCardById(card->getId()));
  ASSERT_NE(game.find<CardRebornView>(), nullptr);
  EXPECT_EQ(game.find<CardRebornView>()->card(), nullptr);
}

// A player without the price hears which currency is short, and nothing is sent.
TEST_F(CardSoulJourney, ARebirthThePlayerCannotPayIsNotSent) {
  openCardSoul(players::veteran().with([](standin::Player& player) {
    player.common().set_money(0);
    player.common().set_coin(0);
  }));
  tapTab(4);
  game.tap("node_touchRect");
  game.advance(0.6);
  tapRow(rows().front());
  game.advance(0.6);
  const CardPtr card = game.find<CardRebornView>()->card();
  ASSERT_NE(card, nullptr);
  const auto& unit = schema::AllConfig::unit().at(card->getConfigId());
  ASSERT_GT(unit.dismantle_cost(), 0);
  game.tap("bn_preview");
  game.advance(0.6);
  game.tap("bn_reborn");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(unit.currency_type() == 1 ? "not enough coin" : "not enough money")));
  EXPECT_NE(game.find<CardRebornPop>(), nullptr) << "the popup stays";
  EXPECT_EQ(game.server.countRequests<proto::SmeltCard>(), 0);
  EXPECT_TRUE(serverHasCard(card->getId()));
}

// The card's place opens the picker as soon as a finger lands on it; the popup ends as soon as a touch begins
// beside its panel, even one that goes on onto the panel, and a touch that begins on the panel never ends it.
TEST_F(CardSoulJourney, TheRebirthPageAndItsPopupAnswerWhereATouchBegins) {
  openCardSoul();
  tapTab(4);
  bool pickerWhileHeld = false;
  game.hold(game.node("node_touchRect"), 0.3,
            [&] { pickerWhileHeld = game.find<CardListView>() != nullptr; });
  EXPECT_TRUE(pickerWhileHeld);
  game.advance(0.6);
  tapRow(rows().front());
  game.advance(0.6);
  ASSERT_NE(game.find<CardRebornView>()->card(), nullptr);

  game.tap("bn_preview");
  game.advance(0.6);
  const engine::Rect panel = game.node("sprite9_bg").worldBounds();
  const engine::Vec2 beside{panel.center().x, panel.y - 40}, onPanel = panel.center();
  game.drag(onPanel, beside);
  game.advance(0.3);
  EXPECT_NE(game.find<CardRebornPop>(), nullptr) << "a touch that began on the panel";
  game.drag(beside, onPanel);
  game.advance(0.3);
  EXPECT_EQ(game.find<CardRebornPop>(), nullptr) << "a touch that began beside the panel";
}

// Tapping the tab on show keeps the page and its choice; another tab clears the choices of the others.
TEST_F(CardSoulJourney, TabsKeepTheirOwnChoiceAndClearTheOthers) {
  openCardSoul();
  EXPECT_NE(game.find<CardSoulBaseView>()->currentPage(), nullptr);
  tapTab(2);
  game.tap("bn_patchAdd");
  game.advance(0.3);
  ASSERT_FALSE(cardSoul().getRefinedCards().empty());
  const CardSoulPage* page = screen().currentPage();
  tapTab(2);
  EXPECT_EQ(screen().currentPage(), page);
  EXPECT_FALSE(cardSoul().getRefinedCards().empty());
  game.tap("btnHelp");
  game.advance(0.6);
  picture("refine-cards-help");
  game.tapAt({320, 480});
  game.advance(0.6);
  tapTab(3);
  EXPECT_TRUE(cardSoul().getRefinedCards().empty());
  for (const auto& card : package().getAllCards()) EXPECT_FALSE(card->isSelected);
}

}  // namespace
}  // namespace client
