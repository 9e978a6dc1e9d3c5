/*
 * Tests the rules for raising cards and equipment, and the screens that report the outcome. The
 * EnhanceModel tests write table rows, log in with a chosen inventory and ask the rule functions
 * directly, using syncs to change one condition at a time. The EquipmentReinforceModel tests
 * follow the full path: a request goes out, a reply with its own sync comes back, and Screens
 * records which views are told and in what order. Tables must be written before the question that
 * reads them, and a reply only makes sense after its request.
 */
#include "client/model/enhance/Enhance.h"

#include "InventoryTest.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/line_up/EquipmentLevelUp.h"
#include "config/player.pb.h"
#include "protocol/enhance.pb.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EnhanceModel = InventoryTest;

TEST_F(EnhanceModel, AStarUpNeedsItsItemsAndIdleCopiesButNoCoins) {
  // A consume entry holds a kind, an id and a count: two ore for kind 6 and one copy of the
  // general for kind 8. The 999999 of kind 4 are coins the player does not have, so a positive
  // answer below shows that they are not checked.
  putRow<cfg::CombineSummaryConfig>(
      fmt::format("id: {0} consume {{ array: [4, 0, 999999] }} consume {{ array: [6, {1}, 2] }} consume {{ "
                  "array: [8, {0}, 1] }}",
                  kGeneral, kOre));
  // No copy is free yet: card 2 stands in NORMAL_1 and card 3 is at work in the mine. Card 4 is
  // named in the PVP formation before it exists.
  logIn(list("card", {card(1), card(2), card(3, kGeneral, "state: MINE_WORK")}) +
        list("item", {stack(20, kOre, 2)}) + "battle {" + formation("NORMAL_1", {2}) + formation("PVP", {4}) +
        "}");
  package().sortingCards();
  const auto raised = package().getCardById(1);
  EXPECT_FALSE(Enhance::isCardCanSurmounted(raised.get()));

  // Card 4 counts as an idle copy although it stands in the PVP formation, so that formation does
  // not tie a card down the way NORMAL_1 does.
  sync(change("card", "Add", card(4)));
  EXPECT_TRUE(package().checkCardHasTip(*raised));
  EXPECT_EQ(Enhance::getIconNumByType(kRewardCard, kGeneral, 1).instanceId, 4);

  sync("common {" + common("level: 1") + "}");
  EXPECT_FALSE(Enhance::isCardCanSurmounted(raised.get()));
  sync(change("item", "Update", stack(20, kOre, 1)));
  // The player's level is still too low here, but the missing ore is what gets reported.
  EXPECT_EQ(Enhance::getSurmountInfoByCard(*raised), Card::Readiness::MaterialShort);
}

TEST_F(EnhanceModel, SkillAndLevelHintsNeedRoomToGrowAndSomethingToFeed) {
  addItem(kOre, iType_SkillBook);
  // Card 1 has experience and room to grow, card 2 has no experience, and card 3 already has 99
  // skill experience. With a book in hand, only card 1 qualifies.
  logIn(list("card", {card(1, kGeneral, "experience: 200"), card(2),
                      card(3, kGeneral, "experience: 900 skill_experience: 99")}));
  const auto pupil = package().getCardById(1);
  EXPECT_FALSE(Enhance::canSkillUpForCard(pupil.get()));
  EXPECT_FALSE(package().checkCardHasTip(*pupil));

  sync(change("item", "Add", stack(20, kOre, 1)) + change("item", "Add", stack(21, 22401008, 1)));
  EXPECT_TRUE(Enhance::canSkillUpForCard(pupil.get()));
  EXPECT_FALSE(Enhance::canSkillUpForCard(package().getCardById(2).get()));
  EXPECT_THAT(ids(Enhance::getCardsForSkillUp()), ElementsAre(1));
  EXPECT_TRUE(package().checkCardHasTip(*pupil));
  EXPECT_FALSE(package().checkCardHasTip(*package().getCardById(3)));
  // The book is still there, but at player level 12 the tip goes out, so having something to feed
  // is not enough.
  sync("common {" + common("level: 12") + "}");
  EXPECT_FALSE(package().checkCardHasTip(*pupil));
}

TEST_F(EnhanceModel, SourcesAndChipsAreReadFromTheRows) {
  // Three drops give two sources: the first names a stage, the empty one adds nothing, and the
  // lone 1 reads as the lottery.
  addItem(25, 0, 1, "card_drop { array: [0, 1010071, -1] } card_drop {} card_drop { array: 1 }");
  EXPECT_THAT(Enhance::getMaterialSource(25), ElementsAre(Enhance::Source{SourceType::CardFromStage, 1010071},
                                                          Enhance::Source{SourceType::Lottery, 1}));
  EXPECT_THAT(Enhance::getMaterialSource(kSword), IsEmpty());

  addUnit(kGeneral + 1, "card_rank: 1");
  // The row's target is kGeneral, yet the ore also counts as a chip for kGeneral + 1, while a
  // different general gets nothing from it.
  putRow<cfg::CombineSummaryConfig>(fmt::format("id: {} target_item: {}", kOre, kGeneral));
  logIn(list("item", {stack(20, kOre, 1)}));
  EXPECT_TRUE(Enhance::getHasChipForCard(kGeneral + 1));
  EXPECT_FALSE(Enhance::getHasChipForCard(kRareGeneral));
}

// These keys stand in tables, where the packer does not check them.
TEST_F(EnhanceModel, EveryRefusalHasAText) {
  logIn();
  // Running through the numbers makes every word look up its text, including words added later.
  // Only the first toast is compared; the equipment loop below asks for exactly one toast per
  // word.
  for (int word = 0; word <= proto::CardResult::State_MAX; ++word)
    Enhance::handleErrorCode(proto::CardResult::State_Name(word));
  EXPECT_EQ(prompts.takeToasts().front(), _tr("system error"));
  for (int word = proto::EquipResult::NoSuchEquip; word <= proto::EquipResult::State_MAX; ++word) {
    receive<proto::EquipXiLianResult>("state: " + proto::EquipResult::State_Name(word));
    EXPECT_EQ(prompts.takeToasts().size(), 1);
  }
  putRow<cfg::SystemOpenConfig>("id: 26 type_value: 60");
  EXPECT_EQ(checkSmithyOpen(Smithy::Wash).reason, "60级开启【洗炼】功能 ");
}

TEST_F(EnhanceModel, StrengtheningStopsAtTheBudgetThePlayersLevelOrTheTablesEnd) {
  clearTable<cfg::EquipmentImproveCostConfig>();
  for (int level = 1; level <= 11; ++level) {
    // A step from level n costs 10 * n, except that level 2 is free, which tests whether a free
    // step is still taken with nothing left to spend.
    putRow<cfg::EquipmentImproveCostConfig>(
        fmt::format("id: {} weapon_cost: {}", level, level == 2 ? 0 : 10 * level));
  }
  // A plan holds whether it can be done, its cost and the level reached. From level 5 with 179
  // coins, 50 + 60 = 110 reaches level 7, as another 70 would make 180. The free step from level 2
  // is taken with 11 coins but not with exactly 10. A plan that cannot be done still quotes the
  // next step, such as 50 for level 6. From level 10 the table ends after 100 + 110 = 210, and
  // beyond it the cost is -1.
  const struct {
    int playerLevel, level, coins;
    StrengthenPlan plan;
  } cases[] = {{10, 5, 9999, {true, 350, 10}},  {10, 5, 179, {true, 110, 7}},
               {10, 5, 49, {false, 50, 6}},     {10, 1, 10, {true, 10, 2}},
               {10, 1, 11, {true, 10, 3}},      {10, 10, 9999, {false, 100, 11}},
               {50, 10, 9999, {true, 210, 12}}, {50, 12, 9999, {false, -1, 13}}};
  logIn(list("equipment", {piece(7)}));
  const auto sword = package().getEquipmentById(7);
  for (const auto& c : cases) {
    sync("common {" + common(fmt::format("level: {}", c.playerLevel)) + "}");
    sword->setLevel(c.level);
    EXPECT_EQ(getEquipLvUpEnabledAndCost(sword.get(), true, c.coins), c.plan) << c.level << " " << c.coins;
  }
}

TEST_F(EnhanceModel, RaisingEveryWornPieceSpendsTheCoinsWeaponFirstThenAccessoryThenArmor) {
  constexpr int kRing = 39990301;
  addEquipment(kRing, "equip_type: 3");
  logIn(list("card", {card(1, kGeneral, "weapon: 7 armor: 8 adornment: 9")}) +
        list("equipment", {piece(7, kSword, "card_id: 1"), piece(8, kShield, "card_id: 1"),
                           piece(9, kRing, "card_id: 1")}));
  // At player level 2, with a table of one row, each piece can rise by one step at most, so a
  // total is a plain sum of single costs.
  sync("common {" + common("level: 2") + "}");
  ASSERT_EQ(player().getLevel(), 2);
  const auto general = package().getCardById(1);
  ASSERT_TRUE(general && general->getWeapon() && general->getArmor() && general->getAccessory());
  using equipment_level_up::Plan;
  // The columns run weapon, armor, accessory, but the coins are spent on the accessory before the
  // armor. A piece that costs exactly what is left is still bought, a plan that affords nothing is
  // {0, 0}, and asking starts above 150000, not at it.
  const struct {
    int weapon, armor, accessory;
    int64_t coins;
    Plan plan;
    bool asks;
  } cases[] = {
      // The armor is weighed against the 2000 coins the weapon and the accessory leave.
      {1000, 2500, 2000, 5000, {3000, 2}, false},        {1000, 2000, 2000, 5000, {5000, 3}, false},
      {9000, 9000, 9000, 5000, {0, 0}, false},           {50000, 50000, 50000, 1000000, {150000, 3}, false},
      {50001, 50000, 50000, 1000000, {150001, 3}, true},
  };
  for (const auto& c : cases) {
    clearTable<cfg::EquipmentImproveCostConfig>();
    putRow<cfg::EquipmentImproveCostConfig>(fmt::format(
        "id: 1 weapon_cost: {} armor_cost: {} decoration_cost: {}", c.weapon, c.armor, c.accessory));
    const Plan plan = equipment_level_up::planFor(*general, c.coins);
    EXPECT_EQ(plan, c.plan) << c.weapon << " " << c.armor << " " << c.accessory;
    EXPECT_EQ(equipment_level_up::needsAsking(plan), c.asks) << plan.total;
  }
}

TEST_F(EnhanceModel, ASlotOffersUnwornPiecesAndAGradeUpWithoutCountingCoins) {
  addEquipment(kSword + 1, "equip_rank: 4");
  putRow<cfg::EquipmentCombineConfig>(fmt::format(
      "id: {} consume {{ array: [4, 0, 999999] }} consume {{ array: [6, {}, 2] }}", kSword, kOre));
  logIn(list("card", {card(1, kGeneral, "weapon: 7")}) + list("item", {stack(20, kOre, 1)}) +
        list("equipment",
             {piece(7, kSword, "card_id: 1"), piece(8, kSword + 1), piece(9), piece(10, kShield)}));
  const Card& wearer = *package().getCardById(1);
  // Piece 7 is worn and piece 10 is no weapon, so both are left out. Piece 9 comes before 8, so
  // the order follows the design and not the id.
  EXPECT_THAT(ids(getEquipmentsByCardAndEquipmentType(wearer, EquipmentTypeWeapon).candidates),
              ElementsAre(9, 8));
  EXPECT_FALSE(getEquipmentsGradeUpEnabled(wearer, EquipmentTypeWeapon));
  // The second ore is all that was missing; the 999999 of kind 4 are still not there. The armor
  // slot stays false because nothing is worn in it.
  sync(change("item", "Update", stack(20, kOre, 2)));
  EXPECT_TRUE(getEquipmentsGradeUpEnabled(wearer, EquipmentTypeWeapon));
  EXPECT_FALSE(getEquipmentsGradeUpEnabled(wearer, EquipmentTypeArmor));
}

TEST_F(EnhanceModel, OnlyAWornWeaponOfAnotherDesignOffersToTurnExclusive) {
  // A design is the id without its last two digits: 39999901 / 100 = 399999, the value that the
  // general's active_equipment names below.
  constexpr int kOwnSword = 39999901;
  addUnit(kGeneral, "active_equipment: 399999");
  addEquipment(kOwnSword);
  logIn(list("card", {card(1, kGeneral, "weapon: 7 armor: 10"), card(2, kRareGeneral, "weapon: 9"),
                      card(3, kGeneral, "weapon: 11")}) +
        list("equipment", {piece(7, kSword, "card_id: 1"), piece(8, kSword), piece(9, kSword, "card_id: 2"),
                           piece(10, kShield, "card_id: 1"), piece(11, kOwnSword, "card_id: 3")}));
  const struct {
    int piece;
    bool offers;
    const char* why;
  } cases[] = {
      {7, true, "another design on a general who has one of his own"},
      {8, false, "nobody wears it"},
      {9, false, "the general has no exclusive design"},
      {10, false, "not a weapon"},
      {11, false, "already his own"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(hasExclusiveOffer(*package().getEquipmentById(each.piece)), each.offers) << each.why;
  }
}

// All the equipment screens at once, writing down what they are told.
struct Screens : base::Owner, CardDetailListener, EquipmentPopupListener, EquipmentSidePanelListener {
  // Tests compare the order of the entries as well as their text, and take() empties the list so
  // that each check sees only new calls. One object can play several screens, or a second one can
  // stand for the side panel alone.
  std::vector<std::string> calls;
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  void setCurrentShowCard(const CardPtr& card) override {
    calls.push_back(fmt::format("show {}", card->getId()));
  }
  void updateView() override { calls.push_back("redraw"); }
  void hideSideComponent(bool recentre) override { calls.push_back(fmt::format("hide side {}", recentre)); }
  void setEquipmentData(const EquipmentPtr& piece) override {
    calls.push_back(fmt::format("piece {}", piece->getId()));
  }
  void close() override { calls.push_back("close"); }
  void updateView(bool animate) override { calls.push_back(fmt::format("side {}", animate)); }
  void onCardTurnbackResult(const proto::EquipTurnbackResult&) override { calls.push_back("gained"); }
};

class EquipmentReinforceModel : public InventoryTest {
protected:
  using Change = proto::ChangeCardEquipmentC2S;

  // Every test starts with one general in NORMAL_1 and a sword that nobody wears. Registering the
  // screens comes after the login, so the login leaves no entries in their list.
  EquipmentReinforceModel() {
    addUnit(kGeneral, "active_equipment: 399999");
    logIn(list("card", {card(1)}) + list("equipment", {piece(7)}) + "battle {" + formation("NORMAL_1", {1}) +
          "}");
    model.setPlaystatesView(&screens);
  }

  // The sword adds 100 attack, which is 130 ability.
  void dress() {
    model.setTargetEquipment(package().getEquipmentById(7));
    model.reqChangeEquipment(Change::Dress, {1}, 7);
    // The reply links both sides, the weapon on the card and the card on the piece. It repeats
    // experience: 100 because an update states the card's values; when the card already has them,
    // the sword is the only gain.
    receive<proto::ChangeCardEquipmentResultS2C>(
        "error: NO_ERROR_CODE client_sync {" +
        change("card", "Update", card(1, kGeneral, "weapon: 7 experience: 100")) +
        change("equipment", "Update",
               piece(7, kSword, "card_id: 1 skill { type: 5 data: 100 state: Normal }")) +
        "}");
  }

  // Members are initialised before the constructor body, so the model already exists when the
  // login arrives there and the screens can be handed to it.
  EquipmentReinforce& model = EquipmentReinforce::Instance();
  Screens screens;
};

TEST_F(EquipmentReinforceModel, DressingAnEmptySlotToastsOnlyItsOwnGain) {
  model.updateView(false);
  // The card grows stronger after the view was last updated but before the dressing. That gain
  // must not be added to the sword's, so the one number shown is +130.
  sync(change("card", "Update", card(1, kGeneral, "experience: 100")));
  dress();

  EXPECT_EQ(takeSent<Change>().at(0).ShortDebugString(), "action: Dress card_id: 1 equipment_id: 7");
  ASSERT_EQ(prompts.numbers.size(), 1);
  EXPECT_EQ(prompts.numbers[0].text, "+130");
  EXPECT_THAT(screens.take(), ElementsAre("show 1"));
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_FALSE(model.getTargetEquipment());
}

TEST_F(EquipmentReinforceModel, ThePopupShowsADressedPieceAndClosesOnAnUndress) {
  model.setContainerView(&screens);
  dress();
  EXPECT_THAT(screens.take(), ElementsAre("hide side false", "piece 7", "show 1"));

  // The same undress is sent twice. The refused one only leaves a toast and no screen is told,
  // while the accepted one redraws the card view and then closes the popup.
  model.reqChangeEquipment(Change::UnDress, {1}, 7);
  receive<proto::ChangeCardEquipmentResultS2C>("error: UNKNOWN");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("equip_dress_fail")));
  EXPECT_THAT(screens.take(), IsEmpty());

  model.reqChangeEquipment(Change::UnDress, {1}, 7);
  receive<proto::ChangeCardEquipmentResultS2C>("error: NO_ERROR_CODE");
  EXPECT_THAT(screens.take(), ElementsAre("redraw", "close"));
  // The guide runs match the three replies so far, the refused one included.
  EXPECT_EQ(prompts.guideRuns, 3);
}

TEST_F(EquipmentReinforceModel, AWholeCardStrengtheningShowsItsCardOnlyWhenItSucceeds) {
  model.reqEquipStrengthen(package().getCardById(1));
  EXPECT_TRUE(prompts.isLoading);
  // A reply without a state is no success. Its sync would remove the card, yet the next request
  // still finds card 1, and neither a view nor a toast may come of it.
  receive<proto::EquipStrengthenResult>("crtical_times: 1 client_sync {" + change("card", "Remove", card(1)) +
                                        "}");
  model.updateView(false);
  EXPECT_THAT(screens.take(), IsEmpty());
  EXPECT_THAT(prompts.toasts, IsEmpty());

  model.reqEquipStrengthen(package().getCardById(1));
  receive<proto::EquipStrengthenResult>("state: Ok crtical_times: 3");
  EXPECT_THAT(screens.take(), ElementsAre("show 1"));
  // The refused reply reported a critical as well, but only the successful one earns a badge, and
  // three criticals still make one.
  EXPECT_EQ(prompts.criticalBadges, 1);
}

TEST_F(EquipmentReinforceModel, EachReplyRefreshesTheSidePanelItsOwnWayWhileThereIsOne) {
  // The panel is held by pointer so that it can be destroyed while the model still has it as its
  // side component.
  auto panel = std::make_unique<Screens>();
  model.setSideComponent(panel.get());
  model.reqEquipXiLian(*package().getEquipmentById(7), {2, 3});
  EXPECT_EQ(takeSent<proto::EquipXiLian>().at(0).ShortDebugString(), "equip_id: 7 prop_info: 2 prop_info: 3");
  receive<proto::EquipXiLianResult>("state: Ok");
  receive<proto::EquipXiLianReplaceResult>("state: Ok");
  receive<proto::EquipTurnbackResult>("state: Ok");
  EXPECT_THAT(panel->take(), ElementsAre("side true", "side false", "side true", "gained"));

  // With the panel gone, the reply must not reach for it, but its sync still has to be applied:
  // the level read below comes from that message.
  panel.reset();
  receive<proto::EquipTurnbackResult>("state: Ok client_sync {" +
                                      change("equipment", "Update", piece(7, kSword, "level: 4")) + "}");
  EXPECT_EQ(package().getEquipmentById(7)->getLevel(), 4);
}

}  // namespace
}  // namespace client
