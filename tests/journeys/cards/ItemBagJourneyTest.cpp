/*
 * Plays the bag and the collection book by tapping named nodes in a running game, then checks the
 * screens, the client's model and, in places, the server's player. Each test logs in for itself,
 * since the counts it expects rest on what that login put in the bag. After a tap that sends a
 * request, a test waits for the reply so that it does not read the old numbers. The book's cells
 * come as plain nodes and are cast unchecked to the cell type of the open tab.
 */
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/bag/BagPropsData.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/view/collection/CardIllustratedView.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/collection/CollectionEquipmentView.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/popup/InputPopup.h"
#include "config/equipment.pb.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"
#include "journeys/cards/BagsJourney.h"

namespace client {
namespace {

// The largest count is bounded by the keys and not by the boxes: after the reply one box is left
// and no key.
TEST_F(CardScreensJourneyBags, ABoxOpensWithItsKeysAndABunSellsForCoins) {
  loginWithThingsToUse();
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  ASSERT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
  picture("bag-items");

  highlight(kBox);
  game.tap("bn_use");
  game.waitUntil([this] { return game.find<InputPopup>() != nullptr; }, 1, "the count popup");
  picture("bag-use-count");
  game.tap("maxCallback");
  game.tap("menu_pop1");
  waitForReply();
  picture("bag-box-rewards");
  EXPECT_EQ(package().getPropsNumByConfigId(kBox), 1);
  EXPECT_EQ(package().getPropsNumByConfigId(kKey), 0);
  game.tap("confirmMenu");
  game.advance(0.3);

  // Read once the box's rewards are in, so that coins from the box cannot be mistaken for the
  // price of the buns.
  const int64_t coins = player().getCoin();
  highlight(kBun);
  game.tap("bn_sale");
  game.tap("maxCallback");
  game.tap("menu_pop1");
  // Three stars ask once more.
  game.tap("leftMenuItem");
  waitForReply();
  picture("bag-sold");
  EXPECT_EQ(package().getPropsNumByConfigId(kBun), 0);
  // The login has to give exactly five buns: the largest count sells them all, and the coins must
  // grow by five times the price of one.
  EXPECT_EQ(player().getCoin(), coins + 5 * schema::AllConfig::item().at(kBun).sell_price());
  EXPECT_EQ(game.serverPlayer().common().coin(), player().getCoin());
}

// Lights run round a gift box only once the player is of the level that opens it.
TEST_F(CardScreensJourneyBags, AGiftBoxGlowsOnceThePlayerIsOfItsLevelAndThenOpens) {
  // Level 10 is the lowest that opens the gift: the next test logs in at 9 and is refused.
  loginWithThingsToUse(10);
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("bagBoxGlint"));
  highlight(kBun);
  picture("bag-gift-box");
  highlight(kLevelGift);
  const int64_t coins = player().getCoin();
  game.tap("bn_use");
  waitForReply();
  EXPECT_EQ(package().getPropsNumByConfigId(kLevelGift), 0);
  // The bonus list counts from zero, so bonus(2) is its third number, here the coins that the gift
  // pays out.
  EXPECT_EQ(player().getCoin(), coins + schema::AllConfig::item().at(kLevelGift).bonus(2));
  EXPECT_FALSE(game.shows("bagBoxGlint"));
}

TEST_F(CardScreensJourneyBags, AGiftBoxOfAHigherLevelStaysDarkAndShut) {
  loginWithThingsToUse(9);
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  highlight(kLevelGift);
  EXPECT_FALSE(game.shows("bagBoxGlint"));
  game.tap("bn_use");
  game.waitForText(_tr("player_level_limit"), 2);
  EXPECT_EQ(package().getPropsNumByConfigId(kLevelGift), 1);
}

// The book leads only home: not back to the bag it was opened over.
TEST_F(CardScreensJourneyBags, TheBooksBackButtonLeadsHome) {
  loginWithThingsToUse();
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  openCollection();
  ASSERT_TRUE(navigator().isOn(ControllerType::CARD_ILLUSTRATED_CONTROLLER));
  game.tap("btnBack");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

TEST_F(CardScreensJourneyBags, TheNextLockedCellsAreBoughtOnTheLastPage) {
  loginWithThingsToUse();
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  const int open = player().getMaxItemBagCount();
  // One drag passes each whole page of open cells, up to the page with the first locked one. If a
  // page held 20, then 45 open cells would take 45 / 20 = 2 drags and end on the third page; 40
  // would also take two, to a page with no open cell.
  for (int page = 1; page <= open / BagView::kPageSlots; ++page) {
    game.drag(game.node("bagGrid"), {-300, 0});
    game.advance(0.4);
  }
  picture("bag-locked-cells");
  // A tap on the second locked cell buys both cells up to it. With 45 open, the tap is on
  // bagSlot47, the question names the price of two cells, and the limit becomes 47 on client and
  // server alike.
  game.tap("bagSlot" + std::to_string(open + 2));
  game.waitForText(_tr("open bag cell%{count}", {{"count", 2 * Package::getBagCellPrice(1)}}), 1);
  picture("bag-buy-cells");
  game.tap("leftMenuItem");
  waitForReply();
  EXPECT_EQ(player().getMaxItemBagCount(), open + 2);
  EXPECT_EQ(game.serverPlayer().common().limit().max_item_bag_size(), open + 2);
  picture("bag-cells-bought");
}

TEST_F(CardScreensJourneyBags, AChipCombinesIntoAGeneralWhomTheBookThenShowsOwned) {
  const auto& recipe = chipRecipe();
  // The recipe names a card, while the book is asked by unit root, so the card's row leads from
  // one to the other.
  const int root = schema::AllConfig::unit().at(recipe.target_item()).unit_root();
  loginWithThingsToUse();
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  game.tap("tab2");
  game.advance(0.3);
  picture("bag-card-chips");
  highlight(recipe.id());
  game.tap("bn_use");
  game.advance(0.3);
  // For a chip, bn_use only leads to the combine tab; the combining itself waits for bn_merge.
  EXPECT_EQ(bag().tab(), BagView::kCombine);
  EXPECT_TRUE(game.shows("mergeCostRow"));
  picture("bag-combine");
  game.tap("bn_merge");
  waitForReply();
  EXPECT_FALSE(game.shows("mergeCostRow")) << "nothing is left to combine, so nothing is priced";
  picture("bag-combined");
  EXPECT_EQ(package().getPropsNumByConfigId(recipe.id()), 0);
  const auto general = player().getIllustratedInstance()->getCardByUnitRoot(root);
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->getState(), proto::CardPicture::HasOwned);

  game.tap("btnBack");
  game.advance(0.5);
  openCollection();
  ASSERT_TRUE(navigator().isOn(ControllerType::CARD_ILLUSTRATED_CONTROLLER));
  ASSERT_EQ(general->getMaxGrade(), 1) << "the chip is of a general whom the book's first page lists";
  EXPECT_FALSE(game.shows("spriteEmpty"));
  picture("collection-generals");
  const auto& cells = game.find<CardIllustratedView>()->cells();
  // The cell is found by identity: it has to hold the very entry that the player's book gave
  // above, and an equal copy would not match.
  const auto cell = std::ranges::find_if(cells, [&](engine::Node* node) {
    return static_cast<CollectionCardView*>(node)->getData() == general;
  });
  ASSERT_NE(cell, cells.end());
  game.tap(**cell);
  game.advance(0.6);
  ASSERT_NE(game.find<OrbitCard>(), nullptr);
  picture("collection-full-card");
}

// The first page is the first country's generals of one star: a newcomer reads their names under question
// marks, and a veteran who holds one of them sees his face and opens his card.
TEST_F(CardScreensJourneyBags, TheBookOpensOnAFullFirstPageForANewcomerAndAVeteran) {
  constexpr int kSoldier = 11010101;
  constexpr std::ptrdiff_t kTwoRows = 10;
  for (const bool veteran : {false, true}) {
    SCOPED_TRACE(veteran ? "veteran" : "newcomer");
    // Both passes run in one game, so a refusal of requests left on by the first would reach into
    // the second login.
    game.refusesRequestsFromScreens = false;
    if (veteran) {
      game.loginAs(
          players::veteran().with([](standin::Player& player) { player.inventory().addCard(kSoldier); }));
    } else {
      game.loginAs(players::fresh().atLevel(10));
    }
    openCollection();
    ASSERT_TRUE(navigator().isOn(ControllerType::CARD_ILLUSTRATED_CONTROLLER));
    EXPECT_FALSE(game.shows("spriteEmpty"));
    const auto& cells = game.find<CardIllustratedView>()->cells();
    EXPECT_GE(std::ssize(cells), kTwoRows) << "two whole rows of five";
    for (engine::Node* node : cells) {
      const auto& cell = *static_cast<CollectionCardView*>(node);
      EXPECT_EQ(cell.getData()->getCountry(), 1);
      EXPECT_EQ(cell.getData()->getMaxGrade(), 1);
      EXPECT_EQ(cell.getNameLabel().text(), cell.getData()->getName());
      // The soldier's card id is his unit root times 100 plus 1: root 110101 gives 11010101. The
      // newcomer holds none of the listed generals, so for him every cell must be unmet.
      const bool held = veteran && cell.getData()->getUnitRoot() * 100 + 1 == kSoldier;
      EXPECT_EQ(cell.getData()->getState(),
                held ? proto::CardPicture::HasOwned : proto::CardPicture::NotMeeted);
    }
    picture(veteran ? "collection-veteran" : "collection-newcomer");
    if (!veteran) continue;
    const auto held = std::ranges::find_if(cells, [](engine::Node* node) {
      return static_cast<CollectionCardView*>(node)->getData()->getState() == proto::CardPicture::HasOwned;
    });
    ASSERT_NE(held, cells.end());
    game.tap(**held);
    game.advance(0.6);
    ASSERT_NE(game.find<OrbitCard>(), nullptr);
    picture("collection-soldier-front");
    // A touch on the open card turns it over, and the wait lets the turn finish before the back is
    // looked for.
    game.tapAt({200, 500});
    game.advance(0.6);
    EXPECT_TRUE(game.shows("cardBack"));
    picture("collection-soldier-back");
  }
}

TEST_F(CardScreensJourneyBags, TheEquipmentTabListsTheTopDesignsByKindAndOpensOwnedOnes) {
  // The type has to match the collectionType2 button tapped below, or the owned piece would not be
  // in the list.
  const auto* armour = schema::AllConfig::equipment().findIf(
      [](const cfg::EquipmentConfig& row) { return row.equip_type() == 2 && row.equip_rank() == 4; });
  ASSERT_NE(armour, nullptr);
  loginWithThingsToUse();
  // The piece is added on the server's side after the login, and the second that follows gives the
  // client time to hear of it before the book opens.
  game.editPlayer([armour](standin::Player& player) { player.inventory().addEquipment(armour->id()); });
  game.advance(1);
  openCollection();
  game.tap("tab2");
  game.advance(0.3);
  picture("collection-equipment");
  game.tap("collectionType2");
  game.advance(0.3);
  picture("collection-armour");
  EXPECT_EQ(game.find<CardIllustratedView>()->listKind(), CardIllustratedView::IllustratedType::EQUIPMENT);
  const auto& cells = game.find<CardIllustratedView>()->cells();
  const auto owned = std::ranges::find_if(cells, [](engine::Node* node) {
    return static_cast<CollectionEquipmentView*>(node)->getData().hasOwned;
  });
  ASSERT_NE(owned, cells.end());
  game.tap(**owned);
  game.advance(0.6);
  ASSERT_NE(game.find<EquipOrbitCard>(), nullptr);
  picture("collection-equipment-card");
}

// A general scrolled up out of the list's window still has his box there: a tap on that spot opens nothing.
// The list is made short, so that a short drag carries a whole row out of its window.
TEST_F(CardScreensJourneyBags, ACellScrolledOutOfTheListCannotBeTapped) {
  loginWithThingsToUse();
  openCollection();
  game.tap("collectionGrade" + std::to_string(CardIllustratedView::kAllGrades));
  game.advance(0.3);
  auto& screen = *game.find<CardIllustratedView>();
  auto& list = game.node<engine::ScrollView>("collectionList");
  list.setSize({list.size().width, 150});
  game.drag(list, {0, 120});
  game.advance(0.5);
  // World y grows upwards, so this height is 60 above the window's top edge. With the top at 600
  // it is 660: a cell from 590 to 700 spans it, and one that ends at 640 does not.
  const float aboveTheList = list.worldBounds().maxY() + 60;
  const auto hidden = std::ranges::find_if(screen.cells(), [&](engine::Node* cell) {
    const auto box = cell->worldBounds();
    return box.y < aboveTheList && aboveTheList < box.maxY();
  });
  ASSERT_NE(hidden, screen.cells().end());
  // The general is marked as met so that a missing card is owed to the list's window and not to
  // his being unmet.
  static_cast<CollectionCardView*>(*hidden)->getData()->setState(proto::CardPicture::HasMeeted);
  // The height is that of the line above the list and not of the cell's centre, which might still
  // lie inside the window.
  game.tapAt({(*hidden)->worldBounds().center().x, aboveTheList});
  game.advance(0.6);
  EXPECT_EQ(game.find<OrbitCard>(), nullptr);
}

}  // namespace
}  // namespace client
