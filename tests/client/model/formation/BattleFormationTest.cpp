/*
 * Saves formations through BattleFormation and follows each save from the request to the server's
 * answer, the signals and the toast. The kind of slot decides the path: an attack slot also
 * becomes the line-up, the defence slots go out one after the other, and the tower slot stays on
 * the client. Reading a slot has an effect too, since it writes places into the shared cards of
 * the package. Editor and the fixture listen side by side, which shows who hears what and for how
 * long.
 */
#include "client/model/formation/BattleFormation.h"
#include "client/model/formation/FormationDraft.h"

#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "config/player.pb.h"
#include "protocol/formation.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using enum proto::BattleIndex;
using Request = proto::SaveBattleFormationC2S;
using Result = proto::SaveBattleFormationResultS2C;
using testing::ElementsAre;

// Hears the model as the open editor does.
struct Editor : base::Owner {
  // The connections belong to this object and end with it, which the lambdas rely on as they hold
  // this.
  explicit Editor(BattleFormation& model) {
    model.redrawn().connect(this, [this] { ++redraws; });
    model.saved().connect(this, [this](BattleIndex slot) { saves.push_back(slot); });
  }
  int redraws = 0;
  std::vector<BattleIndex> saves;
};

class FormationModel : public support::ModelTest {
protected:
  FormationModel() {
    // Card 1 leads the slot, card 3 is in it as well but works in a mine, and card 2 is free.
    logIn(R"(card { card { id: 1 config_id: 12050201 } card { id: 2 config_id: 12050301 }
                    card { id: 3 config_id: 12050101 state: MINE_WORK } }
             battle { battle { id: BATTLE_INDEX_NORMAL_1 cards { card: 1 pos: 5 leader: 1 } cards { card: 3 pos: 6 } } })");
    model.saved().connect(this, [this](BattleIndex) { ++saved; });
  }

  void save(BattleIndex slot) { model.reqSaveBattleFormationC2S(slot, {{2, 9, 1}}); }
  // Answers as the server does, with its copy of the slot.
  BattleIndex accept() {
    // at(0) throws when nothing was sent, so a save that sends no request fails the test here. The
    // returned slot tells the two halves of a defence save apart.
    const auto formation = takeSent<Request>().at(0).battle();
    receive<Result>("error: NO_ERROR_CODE client { battle { needSync: true battle { battle {" +
                    formation.ShortDebugString() + "} } } }");
    return formation.id();
  }

  BattleFormation& model = BattleFormation::Instance();
  int saved = 0;
};

// The places follow the level; a level that the table lacks, which only a damaged record brings, has the
// places of the nearest level that it has, rather than failing the editor that opens.
TEST_F(FormationModel, ALevelBeyondTheTableHasThePlacesOfTheNearestOne) {
  const auto& levels = AllConfig::charlevel();
  int top = 0;
  // Ends up with the last row's id, which is the highest level as long as the table is walked in
  // rising order.
  for (const auto& row : levels) top = row.id();
  const std::pair<int, int> cases[] = {{20, levels.at(20).unit_slot_unlock()},
                                       {top + 50, levels.at(top).unit_slot_unlock()},
                                       {0, levels.at(1).unit_slot_unlock()},
                                       {-3, levels.at(1).unit_slot_unlock()}};
  for (const auto& [level, places] : cases) {
    SCOPED_TRACE(level);
    sync("common {" + common(fmt::format("level: {}", level)) + "}");
    EXPECT_EQ(FormationDraft::cardLimit(), places);
  }
}

TEST_F(FormationModel, CandidatesCarryTheirPlaceInTheSlotAndMinersAreLeftOut) {
  // Cards 1 and 2 are offered; card 3 is left out although the slot names it. The call also writes
  // the slot's places into the cards, so card 1 now reads 5.
  const auto candidates = model.getCardsByBattleFormationIdx(BATTLE_INDEX_NORMAL_1);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(package().getCardById(1)->getPos(), 5);
  EXPECT_THAT(model.getBattleFormationCards(BATTLE_INDEX_NORMAL_1), ElementsAre(package().getCardById(1)));

  EXPECT_TRUE(model.getBattleFormationCards(BATTLE_INDEX_PVP).empty());
  // Asking about an empty slot has reset the place. getPos thus holds only for the slot asked
  // about last.
  EXPECT_EQ(package().getCardById(1)->getPos(), 0);
  EXPECT_TRUE(model.getCardsByBattleFormationIdx(BATTLE_INDEX_PVP, CardOwnerType::Friend).empty());
}

TEST_F(FormationModel, ASavedAttackSlotBecomesTheLineUp) {
  Editor editor(model);
  save(BATTLE_INDEX_NORMAL_2);
  EXPECT_TRUE(prompts.isLoading);
  accept();
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(package().getBattleCards(), ElementsAre(package().getCardById(2)));
  EXPECT_EQ(std::pair(saved, editor.redraws), std::pair(1, 1));
  EXPECT_THAT(editor.saves, ElementsAre(BATTLE_INDEX_NORMAL_2));
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("save_battle_formation_success")));
  // The slot that was left keeps both of its entries, the miner's included.
  EXPECT_EQ(model.getCardsFormationByBattleIndex(BATTLE_INDEX_NORMAL_1).size(), 2u);
}

TEST_F(FormationModel, ARefusedSaveStillSwitchesTheSlot) {
  save(BATTLE_INDEX_NORMAL_2);
  receive<Result>("error: NO_LEADER");
  EXPECT_FALSE(prompts.isLoading);
  // The chosen slot becomes current even though its formation was refused, but saved is not
  // signalled.
  EXPECT_EQ(model.getCurrentAttackBattleFormationIdx(), BATTLE_INDEX_NORMAL_2);
  EXPECT_EQ(saved, 0);
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("save_battle_formation_fail") + "(NO_LEADER)"));
}

TEST_F(FormationModel, TheDefenceSlotsAreSavedAsAPairWithOneToast) {
  Editor editor(model);
  save(BATTLE_INDEX_RANK_MATCH);
  // The first answer sets off the request for the other defence slot. Spinner, toast and saved
  // signal all wait for the second one.
  accept();
  EXPECT_TRUE(prompts.toasts.empty());
  EXPECT_TRUE(prompts.isLoading) << "the second half is waited for too";
  EXPECT_EQ(accept(), BATTLE_INDEX_PVP);
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(editor.saves, ElementsAre(BATTLE_INDEX_RANK_MATCH));
  EXPECT_TRUE(takeSent<Request>().empty());
  EXPECT_EQ(std::pair(saved, prompts.toasts.size()), std::pair(1, size_t{1}));
  // Both halves get the same formation, and the attack slot in use is not touched.
  EXPECT_EQ(model.getCardsFormationByBattleIndex(BATTLE_INDEX_PVP), (Formation{{2, 9, 1}}));
  EXPECT_EQ(model.getCurrentAttackBattleFormationIdx(), BATTLE_INDEX_NORMAL_1);
}

TEST_F(FormationModel, TheTowerSlotNeverLeavesTheClient) {
  save(BATTLE_INDEX_BABLE);
  // There is no reply to wait for, so the signal comes during the call itself.
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(takeSent<Request>().empty());
  EXPECT_EQ(model.getCardsFormationByBattleIndex(BATTLE_INDEX_BABLE), (Formation{{2, 9, 1}}));
}

TEST_F(FormationModel, InBattleASaveIsSilentAndAnEditorThatLeavesHearsNothing) {
  navigator.current = ControllerType::BATTLE_CONTROLLER;
  auto editor = std::make_unique<Editor>(model);
  save(BATTLE_INDEX_NORMAL_1);
  EXPECT_FALSE(prompts.isLoading);
  // Stands for another request that is under way. The silent save took no spinner, so its reply
  // must not release this one.
  const int spinner = prompts.holdSpinner();
  // The editor goes away between request and reply. Its connections must go with it, or the reply
  // would call into a destroyed object.
  editor.reset();
  accept();
  EXPECT_EQ(saved, 1) << "the battle's own save does not depend on the editor";
  EXPECT_TRUE(prompts.isLoading) << "a silent save leaves another request's spinner alone";
  prompts.releaseSpinner(spinner);
  EXPECT_TRUE(prompts.toasts.empty());
}

// The guide waits for an editor that is there to show its tip.
TEST_F(FormationModel, ACardMoveTipIsShownOnlyByAnEditorThatSaysSo) {
  // With nobody connected the tip counts as not shown.
  EXPECT_FALSE(model.tipCardMove(2, 6));
  std::vector<std::pair<int, int>> shown;
  bool isOnScreen = false;
  // The tip is passed by reference so that a listener can report back through isShown. Being
  // connected is not enough: while off screen it leaves the flag alone and tipCardMove returns
  // false.
  model.cardMoveTipped().connect(this, [&](CardMoveTip& tip) {
    if (!isOnScreen) return;
    shown.emplace_back(tip.fromCell, tip.toCell);
    tip.isShown = true;
  });
  EXPECT_FALSE(model.tipCardMove(2, 6));
  isOnScreen = true;
  EXPECT_TRUE(model.tipCardMove(2, 6));
  EXPECT_THAT(shown, ElementsAre(std::pair(2, 6)));
}

}  // namespace
}  // namespace client
