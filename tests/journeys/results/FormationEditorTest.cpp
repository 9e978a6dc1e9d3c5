/*
 * Edits battle formations through every way into the editor: as its own screen, as a popup over a
 * battle preview, and from the tower. The tests pick candidates by place, drag cards between cells
 * and then compare the saved slot with an expected formation. Slots live in the shared
 * BattleFormation model, so a test that needs the earlier state copies it before editing. An entry
 * holds a card id, a cell and a leader mark, in that order.
 */
#include "client/model/formation/FormationDraft.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/formation/BattleFormationCardView.h"
#include "journeys/field/PreparedBattle.h"
#include "standin/player/Player.h"

namespace client {
namespace {

using enum proto::BattleIndex;

class FormationBattleJourney : public BattleJourney {
protected:
  // Returns the model's own entry, not a copy: writing through it changes the slot, and a caller
  // who wants the old state must copy it into a Formation.
  static Formation& saved(BattleIndex slot) {
    return BattleFormation::Instance().getCardsFormationByBattleIndex(slot);
  }
  static BattleIndex current() { return BattleFormation::Instance().getCurrentAttackBattleFormationIdx(); }

  // The editor as a screen of its own opens from the tower, the expedition and the ladder, none of which is
  // built yet.
  void openEditor(BattleIndex slot, bool isAttacker = true) {
    navigator().go(route::FormationEditor{slot, isAttacker});
    game.advance(1);
  }
  // Gives the card's id.
  int pick(int place) {
    auto& tile = game.node<BattleFormationCardView>("candidate_" + std::to_string(place));
    const int id = tile.getCard()->getId();
    game.tap(tile);
    return id;
  }
  // Slots are found by the enum's own name, scrolling until it shows. The battle screen opens the
  // same list with another button, which the caller then passes.
  void load(BattleIndex slot, const std::string& button = "btnLoadFormation") {
    game.tap(button);
    game.scrollUntil(game.node("slots"), [&] { return game.shows(proto::BattleIndex_Name(slot)); });
    game.tap(proto::BattleIndex_Name(slot));
  }
  void expectCount(int count) {
    EXPECT_EQ(game.textOf("labelCount"),
              _tr("playstated%{current_count}%{max_count}",
                  {{"current_count", count}, {"max_count", FormationDraft::cardLimit()}}));
  }
  // The units are captured by value because the preset may run after this function has returned.
  // They are added in the given order, and repeating a unit gives two separate cards.
  static players::Preset freshWith(std::vector<int> units) {
    return players::fresh().with([units](standin::Player& lord) {
      for (const int unit : units) lord.inventory().addCard(unit);
    });
  }
};

TEST_F(FormationBattleJourney, AFormationIsPickedDraggedLedSavedAndStillThereAfterTheNextLogin) {
  loginAs(players::veteran());
  openEditor(BATTLE_INDEX_NORMAL_1);
  game.picture("battle/editor");
  game.tap("btnLoadFormation");
  game.picture("battle/editor-slots");
  game.tap("btnClose");
  load(BATTLE_INDEX_NORMAL_2);
  game.tap("btnSaveFormation");
  EXPECT_TRUE(game.showsText(_tr("select_cards_to_battle_formation")));

  // The three picks fill cells 4, 5 and 6. The fourth candidate is put in and taken out again, so
  // it must leave no trace.
  const int first = pick(1), second = pick(2), third = pick(3);
  pick(4);
  pick(4);
  // The first card moves from 4 to 14. Dragging 5 onto the occupied 6 swaps the second and third
  // cards. The last drag, to 18, is refused, so the first card stays at 14.
  dragCard(4, cellPoint(14));
  dragCard(5, cellPoint(6));
  dragCard(14, cellPoint(18));
  game.advance(3);
  game.tap("btnSaveFormation");
  game.advance(0.45);
  game.picture("battle/editor-leader");
  // While the editor waits for a leader, candidates do not react, so the count stays at 3. The tap
  // on cell 6 then makes the second card leader and completes the save.
  pick(4);
  expectCount(3);
  game.tapAt(cellPoint(6));
  game.advance(0.5);
  const Formation expected{{first, 14, 0}, {second, 6, 1}, {third, 5, 0}};
  EXPECT_EQ(saved(BATTLE_INDEX_NORMAL_2), expected);
  EXPECT_FALSE(game.shows("leaderTip"));

  game.close();
  loginAs(game.account());
  EXPECT_EQ(saved(BATTLE_INDEX_NORMAL_2), expected);
}

TEST_F(FormationBattleJourney, LeadershipTwinsAndTheCardLimitRefuseACandidate) {
  // After the starter: three more five-star generals, two soldiers who are twins, and a third.
  loginAs(freshWith({13050201, 14050101, 14050201, 14010101, 14010101, 14010201}));
  openEditor(BATTLE_INDEX_NORMAL_1);
  // The starter is already placed, so place 5 makes two cards. Its twin at 6 is refused, 7 makes
  // three, and 2 is then one too many. Picking 5 and 7 again takes them out and leaves the starter
  // alone.
  pick(5);
  pick(6);
  EXPECT_TRUE(game.showsText(_tr("cannot_set_two_same_battle_card")));
  pick(7);
  pick(2);
  EXPECT_TRUE(game.showsText(_tr("playstated_max_%{count}_current", {{"count", 3}})));
  pick(5);
  pick(7);
  expectCount(1);

  game.advance(3);
  pick(2);
  // The starter and the cards at places 2 and 3 are taken to cost the same. With a cost of 10 and
  // a leadership of 25, for example, 3 * 10 - 25 leaves 5 missing.
  const int missing = 3 * Card(14050101).getLeadCost() - player().getLeadShip();
  pick(3);
  game.advance(0.3);
  game.picture("battle/editor-leadership");
  EXPECT_TRUE(game.showsText(_tr("need_more%{count}_leader_ship", {{"count", missing}})));
  expectCount(2);
}

TEST_F(FormationBattleJourney, ADefenderCopiesAnAttackSlotMirroredAndSavesBothDefences) {
  game.window = {720, 960};
  loginAs(players::veteran());
  // Copied before the entry without a card is added, so the comparison below also proves that this
  // entry is dropped when the slot is loaded.
  Formation expected = saved(BATTLE_INDEX_NORMAL_1);
  // An entry may outlive its card.
  saved(BATTLE_INDEX_NORMAL_1).push_back({.card = 7777, .pos = 7});
  openEditor(BATTLE_INDEX_PVP, false);
  load(BATTLE_INDEX_NORMAL_1);
  dragCard(27, cellPoint(16));
  game.picture("battle/editor-defence");
  game.tap("btnSaveFormation");
  game.advance(0.5);
  // The defender's board is mirrored, but the slot is saved unmirrored: cell 4 appears at 27 and
  // the drop on 16 is stored as 15, each pair adding up to 31.
  std::ranges::find(expected, 4, &FormationEntry::pos)->pos = 15;
  EXPECT_EQ(saved(BATTLE_INDEX_PVP), expected);
  EXPECT_EQ(saved(BATTLE_INDEX_RANK_MATCH), expected);
}

TEST_F(FormationBattleJourney, OverTheBattleScreenASlotBecomesCurrentOnlyWhenItIsSavedOrHasCards) {
  loginAs(players::veteran());
  game.prepareStage(1010011);
  load(BATTLE_INDEX_NORMAL_3, "btnChangeBattleFormation");
  EXPECT_TRUE(game.showsText(_tr("empty_battle_formation")));
  game.advance(4);

  game.tap("btnEditBattleFormation");
  game.advance(1);
  game.picture("battle/editor-popup");
  EXPECT_FALSE(game.shows("btnStartBattle"));
  load(BATTLE_INDEX_NORMAL_3);
  // Loading an empty slot into the editor does not make it current yet. Setting a leader saves the
  // formation, and only then does the current slot change.
  EXPECT_EQ(current(), BATTLE_INDEX_NORMAL_1);
  pick(1);
  game.tap("btnSetLeader");
  game.tapAt(cellPoint(4));
  game.advance(0.5);
  EXPECT_EQ(current(), BATTLE_INDEX_NORMAL_3);
  pick(2);
  game.tap("btnSaveFormation");
  game.waitFor("btnStartBattle");
  EXPECT_FALSE(game.shows("BattleFormationView"));
  EXPECT_EQ(ownCells().size(), 2);

  game.advance(2);
  load(BATTLE_INDEX_NORMAL_1, "btnChangeBattleFormation");
  EXPECT_EQ(ownCells().size(), 6);
}

TEST_F(FormationBattleJourney, AGuidedMoveAllowsNothingElse) {
  loginAs(players::veteran());
  openEditor(BATTLE_INDEX_NORMAL_1);
  Formation expected = saved(BATTLE_INDEX_NORMAL_1);
  // From here only the move from 4 to 8 is accepted. The pick and the two wrong drags must change
  // nothing, and the save button stays hidden until the right move is made.
  ASSERT_TRUE(BattleFormation::Instance().tipCardMove(4, 8));
  pick(1);
  dragCard(5, cellPoint(8));
  dragCard(4, cellPoint(12));
  EXPECT_FALSE(game.shows("btnSaveFormation"));
  dragCard(4, cellPoint(8));
  game.tap("btnSaveFormation");
  std::ranges::find(expected, 4, &FormationEntry::pos)->pos = 8;
  EXPECT_EQ(saved(BATTLE_INDEX_NORMAL_1), expected);
}

TEST_F(FormationBattleJourney, TheTowersEditorRefusesTheFallenAndKeepsItsSlotOnTheClient) {
  loginAs(players::veteran().with([](standin::Player& lord) {
    // Card 1 has no health left in the tower and card 2 is merely wounded, so only the first
    // counts as fallen.
    for (const auto& [index, share] : {std::pair{1, 0}, {2, 4000}}) {
      auto& wound = *lord.state().mutable_card()->mutable_card(index)->add_card_hp_per();
      wound.set_hp_type(proto::CardHp::BableType);
      wound.set_card_hp_per(share);
    }
  }));
  preview(proto::PVE_BABLE);
  // The editor may already have opened with the preview; tapping its button is needed only when it
  // has not.
  if (!game.shows("BattleFormationView")) game.tap("btnEditBattleFormation");
  game.advance(1);
  game.picture("battle/editor-tower");
  const size_t placed = saved(BATTLE_INDEX_BABLE).size();
  pick(6);
  EXPECT_TRUE(game.showsText(_tr("selected_card_is_dead")));
  pick(1);
  // The slot changes with the pick itself, without the save button, and leaving the editor keeps
  // the change.
  EXPECT_EQ(saved(BATTLE_INDEX_BABLE).size(), placed - 1);
  game.tap("tabFriendCards");
  EXPECT_FALSE(game.shows("candidate_1"));
  game.tap("btnLeaveFormation");
  game.waitFor("btnStartBattle");
  EXPECT_EQ(ownCells().size(), placed - 1);
}

TEST_F(FormationBattleJourney, WithEveryoneFallenTheTowersEditorLeadsOutOfTheFight) {
  loginAs(players::fresh().with([](standin::Player& lord) {
    auto& wound = *lord.state().mutable_card()->mutable_card(0)->add_card_hp_per();
    wound.set_hp_type(proto::CardHp::BableType);
    // With no card able to fight, leaving the editor must leave the battle too, instead of
    // returning to a preview.
    wound.set_card_hp_per(0);
  }));
  preview(proto::PVE_BABLE);
  game.tap("btnLeaveFormation");
  EXPECT_FALSE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));
}

TEST_F(FormationBattleJourney, TheBackButtonAlwaysLeaves) {
  loginAs(players::veteran());
  for (const BattleIndex slot : {BATTLE_INDEX_NORMAL_1, BATTLE_INDEX_PVP, BATTLE_INDEX_RANK_MATCH}) {
    // The same comparison chooses attacker or defender here and, below, whether the line-up is
    // where the button leads.
    openEditor(slot, slot == BATTLE_INDEX_NORMAL_1);
    game.tap("btnLeaveFormation");
    EXPECT_FALSE(navigator().isOn(ControllerType::BATTLE_FORMATION_CONTROLLER)) << slot;
    // The attack formation's editor leads back to the line-up.
    EXPECT_EQ(navigator().isOn(ControllerType::PLAY_STATES_CONTROLLER), slot == BATTLE_INDEX_NORMAL_1)
        << slot;
  }
}

TEST_F(FormationBattleJourney, TheEndOfTheCountdownClosesTheEditor) {
  loginAs(players::veteran());
  preview(proto::PVP_NORMAL);
  game.tap("btnEditBattleFormation");
  game.advance(BattleView::kCountdownSeconds);
  // Neither may show: the editor has to close, and the preview's edit button has to go with it.
  EXPECT_FALSE(game.shows("BattleFormationView") || game.shows("btnEditBattleFormation"));
  EXPECT_TRUE(screen().getCardViewByCardPos(ownCells().front())->isVisible());
}

}  // namespace
}  // namespace client
