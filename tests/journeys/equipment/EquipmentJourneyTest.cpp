/*
 * Plays the equipment screens through simulated taps and drags, then checks the client's model
 * objects, the views and in places the server's own state. The tests start at a card's detail;
 * four of them go on from a tapped slot, to the change list or to the popup with its side panel,
 * while the last raises the worn pieces from the detail itself. The fixture's lookups search for
 * the view at the time of the call and throw if it is absent, so a step works only once the one
 * before it has opened its screen. Time moves by explicit advances, which must be long enough for
 * replies and transitions to finish before the next check.
 */
#include "client/framework/Localization.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/equipment/EquipLockItem.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "journeys/equipment/EquipmentJourney.h"

namespace client {
namespace {

using ImprovementJourneyEquipment = EquipmentJourney;

TEST_F(ImprovementJourneyEquipment, AnEmptySlotListsTheFreePiecesAndDressesTheOneTapped) {
  openDetail(withoutArmour());
  ASSERT_FALSE(card()->getArmor());
  picture("equipment-empty-slot");

  tapSlot(EquipmentTypeArmor);
  auto* list = game.find<EquipmentChangeListView>();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(game.shows("nodeCurrent")) << "nothing worn: the list has the whole height";
  const int rows = list->getTable()->cellCount();
  ASSERT_GT(rows, 0);
  picture("equipment-change-list");

  // The list opens at its top, where the last candidate stands.
  const std::string top = "changeListRow" + std::to_string(rows);
  // Row names count from 1 and cells from 0: with 4 rows the name ends in 4 and the cell index is
  // 3. The assertion stops the test here if the top cell has not been built, before the tap looks
  // for it by name.
  ASSERT_NE(list->getTable()->cellAt(rows - 1), nullptr);
  game.tap(top);
  game.advance(0.6);
  EXPECT_EQ(game.find<EquipmentChangeListView>(), nullptr) << "a dress closes the list";
  ASSERT_TRUE(card()->getArmor());
  EXPECT_TRUE(game.shows("nodeArmor"));
  picture("equipment-dressed");

  // Worn now, the slot opens the popup, and its change button the list with the piece above it.
  tapSlot(EquipmentTypeArmor);
  game.tap("btnChangEquip");
  game.advance(0.6);
  ASSERT_NE(game.find<EquipmentChangeListView>(), nullptr);
  EXPECT_TRUE(game.shows("nodeCurrent"));
  picture("equipment-change-list-current");

  // Closing the list leaves the popup beneath it.
  game.tap("closeHandler");
  game.advance(0.3);
  EXPECT_EQ(game.find<EquipmentChangeListView>(), nullptr);
  EXPECT_NE(game.find<EquipmentReinforceView>(), nullptr);
}

TEST_F(ImprovementJourneyEquipment, StrengtheningOnceThenToTheLimitThenGradingUp) {
  openDetail(withAccessoriesAboutToGrade());
  // Held across every request below and never fetched again, so the checks also require the model
  // to update this same object. If a reply put a new object in its place, the level and grade read
  // here would stay old.
  const EquipmentPtr piece = card()->getAccessory();
  ASSERT_TRUE(piece);
  tapSlot(EquipmentTypeAccessory);
  EXPECT_EQ(popup().getSideComponent(), nullptr);
  picture("equipment-popup");

  game.tap("btnGoLevelUp");
  game.advance(0.3);
  ASSERT_EQ(side().getComponentType(), ComponentType::SideLvUp);
  // The preview is one level above the present one while the box is unticked, so this relies on
  // the preset's accessory starting at level 1.
  EXPECT_EQ(game.textOf("labelAfterLv"), "Lv.2");
  picture("equipment-strengthen");

  const int64_t coins = player().getCoin();
  game.tap("btnLevelUp");
  game.advance(2);
  // A lower bound, because one strengthening may gain more than a single level.
  EXPECT_GE(piece->getLevel(), 2);
  EXPECT_LT(player().getCoin(), coins);
  picture("equipment-strengthened");

  // With the box ticked, one tap goes as far as the coins and the player's level allow.
  game.tap("btnCheckBox");
  game.advance(0.2);
  EXPECT_TRUE(side().isMaxLevelMode());
  // Holds only while the preset has coins enough to reach the player's level; with fewer, the
  // preview would stop short of it.
  EXPECT_EQ(game.textOf("labelAfterLv"), "Lv." + std::to_string(player().getLevel()));
  picture("equipment-strengthen-max");
  game.tap("btnLevelUp");
  game.advance(2);
  EXPECT_EQ(piece->getLevel(), player().getLevel());
  EXPECT_FALSE(game.node<engine::Button>("btnLevelUp").isEnabled()) << "at the player's level";
  EXPECT_TRUE(game.shows("spriteTipLevelUp"));
  picture("equipment-strengthen-at-cap");

  // Read just before grading up: the grade changes the config id, while the piece's own id has to
  // stay the same.
  const int configId = piece->getConfigId();
  game.tap("btnGoGradeUp");
  game.advance(0.3);
  ASSERT_EQ(side().getComponentType(), ComponentType::SideGradeUp);
  picture("equipment-grade-up");
  // A material's icon tells where to find more; coins have nowhere to come from.
  ASSERT_EQ(side().getCostItems().size(), 1u);
  game.tapAt(game.spotOn(*side().getCostItems()[0]));
  game.advance(0.3);
  EXPECT_TRUE(game.shows("ItemSourceView"));
  picture("equipment-material-source");
  game.tapAt({320, 100});
  EXPECT_FALSE(game.shows("ItemSourceView"));
  ASSERT_NE(game.find<EquipmentReinforceView>(), nullptr);
  const int id = piece->getId();
  game.tap("btnGradeUp");
  game.advance(1);
  EXPECT_EQ(piece->getId(), id);
  EXPECT_NE(piece->getConfigId(), configId);
  EXPECT_EQ(piece->getGrade(), 4);
  EXPECT_TRUE(game.shows("btnGradeUpBack"));
  EXPECT_TRUE(game.shows("nodeGradeUpNewPer1")) << "the attribute that the grade opened";
  EXPECT_FALSE(game.shows("nodeGradeUpNewPer2"));
  picture("equipment-graded-up");
  game.tap("btnGradeUpBack");
  game.advance(0.3);
  EXPECT_TRUE(game.shows("btnGradeUp"));

  // A touch that begins on a panel and ends beside it leaves the popup open; a tap beside both closes it.
  game.drag(game.spotOn(*popup().getMainComponent()), {320, 20});
  game.advance(0.3);
  ASSERT_NE(game.find<EquipmentReinforceView>(), nullptr);
  // The drag above ended at this very point, so the only difference is where the touch began.
  game.tapAt({320, 20});
  game.advance(0.3);
  EXPECT_EQ(game.find<EquipmentReinforceView>(), nullptr);
}

TEST_F(ImprovementJourneyEquipment, AWashKeepsTheLockedAttributeAndWaitsForTheChoice) {
  openDetail();
  const EquipmentPtr piece = card()->getAccessory();
  ASSERT_TRUE(piece);
  tapSlot(EquipmentTypeAccessory);
  game.tap("btnGoRefresh");
  game.advance(0.3);
  ASSERT_EQ(side().getComponentType(), ComponentType::SideRefresh);
  const auto rows = side().getTouchesButtons();
  ASSERT_EQ(rows.size(), 2u) << "two random attributes at the third grade";
  picture("equipment-wash");

  // The second row cannot be locked too: one attribute always stays open.
  const int kept = rows[0]->getPropId();
  game.tapAt(game.spotOn(*rows[0]));
  game.tapAt(game.spotOn(*rows[1]));
  EXPECT_TRUE(rows[0]->getIsLocked());
  EXPECT_FALSE(rows[1]->getIsLocked());
  expectCostCountsInsideTheirIcons();
  picture("equipment-wash-locked");

  // Finds the locked attribute by its id and not by its position, which a wash need not preserve.
  // The result is -1 if the piece no longer has it.
  const auto keptValue = [&] {
    for (const auto& attribute : piece->getSkillAttr()) {
      if (attribute.skill_id() == kept) return attribute.data();
    }
    return -1;
  };
  const int before = keptValue();
  game.tap("btnRefresh");
  game.advance(0.6);
  EXPECT_TRUE(game.shows("btnDoReplece"));
  // Of the two attributes one is locked, so a single new one is on offer.
  EXPECT_EQ(piece->buildNewAttributeMap().size(), 1u);
  picture("equipment-washed");

  // Cancelling sends nothing and brings the locks back as they were.
  game.tap("btnCancleReplece");
  game.advance(0.3);
  ASSERT_EQ(side().getTouchesButtons().size(), 2u);
  EXPECT_TRUE(side().getTouchesButtons()[0]->getIsLocked());
  // Counts the candidates on the server's copy of the piece. A missing piece gives -1, not 0, so
  // it can't pass for a piece with nothing waiting; the explicit type is needed because all
  // returns of the lambda must agree with what the count yields.
  const auto waiting = [&] {
    for (const auto& each : game.serverPlayer().state().equipment().equipment()) {
      if (each.id() != piece->getId()) continue;
      return std::ranges::count(each.skill(), proto::EquipmentAttribute::Replaced,
                                &proto::EquipmentAttribute::state);
    }
    return std::ptrdiff_t{-1};
  };
  EXPECT_EQ(waiting(), 1) << "the server still holds the candidate: a cancel tells it nothing";
  game.tap("btnRefresh");
  game.advance(0.6);
  game.tap("btnDoReplece");
  game.advance(0.6);
  EXPECT_TRUE(piece->buildNewAttributeMap().empty());
  // The first value was read before either wash, so this covers the cancelled one as well as the
  // accepted one.
  EXPECT_EQ(keptValue(), before);
  EXPECT_TRUE(game.shows("btnRefresh"));
  picture("equipment-wash-accepted");
}

TEST_F(ImprovementJourneyEquipment, AWeaponOfAnotherDesignTurnsIntoItsWearersOwn) {
  openDetail();
  // Swipes through the line-up, at most six times, until the card shown has such a weapon. The
  // null check must come first, since the offer is asked of the dereferenced weapon.
  for (int step = 0; step < 6 && !(card()->getWeapon() && hasExclusiveOffer(*card()->getWeapon())); ++step) {
    const engine::Vec2 from{320, runningScene().size().height * 0.7f};
    game.drag(from, {from.x - 200, from.y});
    game.advance(0.5);
  }
  const EquipmentPtr weapon = card()->getWeapon();
  ASSERT_TRUE(weapon && hasExclusiveOffer(*weapon)) << "someone of the line-up wears another's weapon";
  EXPECT_FALSE(game.shows("btnLvUpEquip"));

  // The exclusive panel comes first, and pushes the main panel aside as the popup opens.
  tapSlot(EquipmentTypeWeapon);
  ASSERT_EQ(side().getComponentType(), ComponentType::SideTurnExclusive);
  const auto* main = popup().getMainComponent();
  ASSERT_NE(main, nullptr);
  // The main panel's place is measured from the middle of the scene: at a width of 640 it stands
  // at 320 plus the shift.
  EXPECT_FLOAT_EQ(main->position().x, runningScene().size().width / 2 + EquipmentReinforceView::kMainShift);
  picture("equipment-exclusive");

  game.tap("btnTurnExclusive");
  game.advance(1);
  EXPECT_EQ(weapon->getRootId(), card()->getActiveEquipId());
  EXPECT_FALSE(game.node<engine::Button>("btnTurnExclusive").isEnabled());
  picture("equipment-exclusive-done");
}

TEST_F(ImprovementJourneyEquipment, TheDetailRaisesEveryWornPieceInOneTap) {
  openDetail();
  for (int step = 0; step < 6 && !game.shows("btnLvUpEquip"); ++step) {
    const engine::Vec2 from{320, runningScene().size().height * 0.7f};
    game.drag(from, {from.x - 200, from.y});
    game.advance(0.5);
  }
  ASSERT_TRUE(game.shows("btnLvUpEquip"));
  // A copy of the pointer, as the lookup returns a reference into the detail; the checks at the
  // end stay with this card whatever the detail shows by then.
  const CardPtr shown = card();
  game.tap("btnLvUpEquip");
  game.advance(0.6);
  // So many levels cost more than the game raises without asking.
  if (game.shows("leftMenuItem")) {
    // The question appears only above a certain cost, so both paths are accepted; the left item is
    // the one that goes ahead.
    picture("equipment-one-key-ask");
    game.tap("leftMenuItem");
  }
  game.advance(1);
  // Empty slots are skipped, so the card need not wear all the types. Reaching the player's level
  // again takes coins enough for every worn piece.
  for (const EquipmentType slot : kEquipmentTypes) {
    if (const auto& piece = shown->getEquipment(slot)) {
      EXPECT_EQ(piece->getLevel(), player().getLevel());
    }
  }
  picture("equipment-one-key-done");
}

}  // namespace
}  // namespace client
