/*
 * Turns server messages written as text into prepared battles and checks the cards, terrain and
 * line-up that result, then the request that reqBattle sends. The fixture fills the config tables,
 * the package and the first formation slot anew for each test. prepare() reads these, so slots and
 * tower wounds have to be set before it is called. A monster that is kept takes index 1 and pushes
 * the player's cards to 2 and up; without one the player starts at 1. Most modes go through
 * fightAfterSaving(), while tower and arena fights send their request with no save before it.
 */
#include <cmath>

#include "BattleTest.h"
#include "client/model/boss/Boss.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/tower/Bable.h"
#include "config/battle.pb.h"
#include "config/boss.pb.h"
#include "config/talent.pb.h"
#include "config/tower.pb.h"
#include "protocol/arena.pb.h"
#include "protocol/boss.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/formation.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/rank_match.pb.h"
#include "protocol/tower.pb.h"

namespace client {
namespace {

// The player has cards 1 to 3 on cells 7, 11 and 15, led by the first. The third has fallen in the tower.
class BattlePreparationModel : public BattleTest {
protected:
  // Wounds count in ten-thousandths of full health, so the cards enter the tower with all, half
  // and none of it. Each slot entry reads card id, cell, leader flag.
  BattlePreparationModel() {
    putRow<cfg::bable_initConfig>("id: 1 card_level: 1");
    putRow<cfg::MonsterConfig>("id: 1 unit: 12050201 unit_type: 3 hp_fix: 1002 atk_fix: 70");
    const std::string wounds[] = {"10000", "5000", "0"};
    for (int id = 1; id <= 3; ++id) {
      sync(fmt::format(R"(card {{ action: Add object {{ id: {} config_id: {} experience: 5000
          card_hp_per {{ hp_type: BableType card_hp_per: {} }} }} }})",
                       id, kUnit, wounds[id - 1]));
    }
    slot(proto::BATTLE_INDEX_NORMAL_1) = {{1, 7, 1}, {2, 11, 0}, {3, 15, 0}};
  }

  // Hands out a reference into the singleton's own line-up, so assigning to it changes what the
  // next prepare() finds.
  static Formation& slot(BattleIndex index) {
    return BattleFormation::Instance().getCardsFormationByBattleIndex(index);
  }
  // The info argument is pasted behind the fight type, so it takes any further fields of the info
  // message in text format.
  void prepare(const std::string& type, const std::string& info = {}) {
    battle->prepareBattle(fight::keep(
        support::parse<proto::FightErrorBS2CS>(fmt::format("info {{ fightType: {} {} }}", type, info))));
  }
  // Starts the fight. Its request must wait for the answer to the save, whatever that is.
  template <class Request>
  Request fightAfterSaving() {
    // The first answer is a refusal on purpose: the fight has to go out even when the save failed.
    // The second one proves that the wait for an answer ended with the first.
    battle->reqBattle();
    EXPECT_EQ(takeSent<proto::SaveBattleFormationC2S>().size(), 1u);
    EXPECT_THAT(takeSent<Request>(), IsEmpty());
    receive<proto::SaveBattleFormationResultS2C>("error: LEADSHIP_LIMIT");
    receive<proto::SaveBattleFormationResultS2C>("error: NO_ERROR_CODE");
    const auto sent = takeSent<Request>();
    EXPECT_EQ(sent.size(), 1u) << "a second answer starts no second fight";
    return sent.at(0);
  }
  template <class Request>
  static std::vector<int> cellsOf(const Request& request) {
    std::vector<int> cells;
    for (const auto& entry : request.cards().card_pos()) cells.push_back(entry.pos());
    return cells;
  }
};

TEST_F(BattlePreparationModel, ThePreviewHoldsMonstersTerrainAndTheLineUp) {
  putRow<cfg::StageConfig>("id: 5 background: 3");
  putRow<cfg::MonsterConfig>("id: 2 unit: 1");
  prepare("PVE_GUILD", R"(mapId: 5 target { monster: 99 } target { monster: 2 } target { monster: 1 pos: 20 }
      fields { index: 27 type: 3 } fields { index: 28 type: 3 })");
  // Four is one monster plus the three cards of the slot. Targets 99 and 2 give no card and use up
  // no index, so the monster is card 1 and the player's cards are 2 to 4.
  ASSERT_EQ(battle->getCards().size(), 4u);
  EXPECT_EQ(card(1).getGroup(), BattleSide::Red);
  EXPECT_EQ(card(1).getType(), PbTroopType::Archer);
  EXPECT_EQ(card(1).getHpFix(), 1002);
  EXPECT_TRUE(card(1).getIsBoss());

  const auto own = package().getCardById(1);
  // Guards the comparison below, which a preview card left at level 1 could otherwise pass.
  ASSERT_GT(own->getLevel(), 1);
  EXPECT_EQ(card(2).getLevel(), own->getLevel());
  EXPECT_EQ(card(2).getHpFix(), std::lround(own->getHp()));
  EXPECT_TRUE(card(2).getIsPrimary() && card(2).getIsMySide() && !card(2).getIsBoss());
  EXPECT_EQ(battle->getFieldByIndex(27)->getIndex(), 24);
  EXPECT_EQ(battle->getFieldByIndex(27)->getType(), PbFieldType::Forest);

  play(skirmish());
  // View 3 is the background of stage row 5, which mapId named. It is still in use after a fight
  // has been played, whereas field 27 now reports its own index instead of the preview's 24.
  EXPECT_EQ(battle->getViewConfig().id(), 3);
  EXPECT_EQ(battle->getFieldByIndex(27)->getIndex(), 27);
}

TEST_F(BattlePreparationModel, AnOpponentShowsItsTalentsAndOnlyWhatItWears) {
  // Searches the table for a talent with a positive attack percentage, so the test depends on no
  // particular id.
  const auto* talent = AllConfig::talent().findIf([](const auto& row) {
    const auto bonus = PlayerTalents::getTalentPropertiesByTalentIdsList(std::vector{row.id()});
    return bonus.contains(k_property_atk_per) && bonus.at(k_property_atk_per).value > 0;
  });
  ASSERT_TRUE(talent);
  // The three pieces are one with a card_id, the same one without, and one whose config_id is 1.
  // Only the first ends up as a weapon. The target with config 1 ahead of them yields no card, so
  // the opponents are numbered from 1.
  const auto opponent = [](const std::string& piece) {
    return fmt::format("target {{ config: {} level: 20 equip {{ level: 1 {} }} }}", kUnit, piece);
  };
  prepare("PVP_NORMAL", fmt::format("talent_skill: {} target {{ config: 1 }}", talent->id()) +
                            opponent("config_id: 31000110 card_id: 4") + opponent("config_id: 31000110") +
                            opponent("config_id: 1 card_id: 4"));
  EXPECT_TRUE(card(1).getWeapon());
  EXPECT_FALSE(card(2).getWeapon() || card(3).getWeapon());
  // The rate is in ten-thousandths: 500 would give a factor of 1 + 500 / 10000.0 = 1.05. Card 2 is
  // measured because it has no weapon, which leaves base attack and talent as the only parts of
  // the sum.
  const int rate = PlayerTalents::getTalentPropertiesByTalentIdsList(std::vector{talent->id()})
                       .at(k_property_atk_per)
                       .value;
  EXPECT_EQ(card(2).getAttackFix(), std::lround(Card(kUnit).getAttackByLevel(20) * (1 + rate / 10000.0)));
}

TEST_F(BattlePreparationModel, EachModeSavesTheFormationAndThenSendsItsOwnRequest) {
  const auto stage = Scenario::Instance().getStageById(1010011);
  stage->setActivityId(4);
  battle->setStage(stage);
  for (const std::string type : {"PVE_NORMAL", "PVE_ACTIVITY"}) {
    prepare(type, "target { monster: 1 pos: 20 }");
    // Card 3 is put on 7, which card 2 already holds, and card 4 on 2. The request keeps 7 for the
    // leader and gives 5 and 4 for the others, so the cells sent are not simply those that were
    // set.
    card(3).setPos(7);
    card(4).setPos(2);
    const auto request = fightAfterSaving<proto::FightReqCS2BS>();
    EXPECT_THAT(cellsOf(request), ElementsAre(7, 5, 4));
    EXPECT_EQ(proto::FightType_Name(request.map().fighttype()), type);
    EXPECT_EQ(request.map().map(), 1010011);
    EXPECT_EQ(request.activity_id(), 4);
    EXPECT_EQ(request.cards().card_pos(0).ShortDebugString(),
              R"(card: 1 pos: 7 leader: 1 owner_type: "_SELF_CARD_")");
  }

  const auto& boss = *AllConfig::bossinitdata().begin();
  // The info for PVE_BOSS carries no boss, so the id in the request can only come from the one set
  // here.
  battle->setBossFromActivity(std::make_shared<Boss>(boss));
  prepare("PVE_BOSS");
  EXPECT_EQ(fightAfterSaving<proto::BossFightReqC2S>().boss(), boss.id());
  prepare("PVE_GUILD");
  // The cells are those of the slot again: the moves made in the loop above did not stay in the
  // formation.
  EXPECT_THAT(cellsOf(fightAfterSaving<proto::GuildFightReqC2S>()), ElementsAre(7, 11, 15));
  prepare("PVP_NORMAL");
  EXPECT_THAT(cellsOf(fightAfterSaving<proto::PVPFightReqC2S>()), ElementsAre(7, 11, 15));
  prepare("PVP_RANK_MATCH");
  EXPECT_THAT(cellsOf(fightAfterSaving<proto::PVPRankMatchFightReqC2S>()), ElementsAre(7, 11, 15));
}

TEST_F(BattlePreparationModel, ASaveFromTheEditorIsOnlyToastedAndABackdropHearsNothing) {
  navigator.current = ControllerType::BATTLE_CONTROLLER;
  // Alive while both answers arrive. If it listened too, there would be more than the two toasts
  // expected below.
  Battle backdrop(Battle::Kind::Backdrop);
  prepare("PVP_NORMAL");
  receive<proto::SaveBattleFormationResultS2C>("error: NO_ERROR_CODE");
  receive<proto::SaveBattleFormationResultS2C>("error: NO_LEADER");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("save_battle_formation_success"),
                                                _tr("save_battle_formation_fail") + "(NO_LEADER)"));
  EXPECT_THAT(takeSent<proto::PVPFightReqC2S>(), IsEmpty());
}

TEST_F(BattlePreparationModel, TheTowerStartsFromTheFirstSlotAndKeepsEveryonesWounds) {
  slot(proto::BATTLE_INDEX_NORMAL_2) = {{3, 4, 1}};
  BattleFormation::Instance().setCurrentAttackBattleFormationIdx(proto::BATTLE_INDEX_NORMAL_2);
  // Sets the monster's remaining share, in ten-thousandths, before preparing, since the preview
  // takes its health from there. The share is keyed by unit, not by monster id.
  const auto meetMonsterAt = [this](int share) {
    Bable::Instance().setHpInfo(support::parse<proto::BableHpInfo>(
        fmt::format("target_card_info {{ card_id: {} card_hp_per: {} }}", kUnit, share)));
    prepare("PVE_BABLE", "target { monster: 1 pos: 20 }");
  };

  meetMonsterAt(2500);
  // The empty tower slot is filled from the first normal slot although the second is the current
  // one. Card 3 has no health left and is not copied.
  EXPECT_EQ(slot(proto::BATTLE_INDEX_BABLE), (Formation{{1, 7, 1}, {2, 11, 0}}));
  // A share of 2500 is a quarter of 1002, or 250.5, which becomes 251. The player's half-wounded
  // card is rounded up in the same way.
  EXPECT_EQ(card(1).getHp(), 251);
  EXPECT_EQ(card(1).getMaxHp(), 1002);
  EXPECT_EQ(card(3).getHp(), std::ceil(card(3).getMaxHp() / 2));

  // A tower slot that has entries is used as it is, so only card 2 comes, on cell 9. The monster
  // at share 0 is left out, which makes the player's card number 1.
  slot(proto::BATTLE_INDEX_BABLE) = {{2, 9, 1}};
  meetMonsterAt(0);
  ASSERT_EQ(battle->getCards().size(), 1u);
  EXPECT_TRUE(card(1).getIsPrimary());
  battle->reqBattle();
  EXPECT_THAT(cellsOf(takeSent<proto::BableFightReqCS2BS>().at(0)), ElementsAre(9));
  EXPECT_THAT(takeSent<proto::SaveBattleFormationC2S>(), IsEmpty());

  // A borrowed card does not outlast a fight: the slot is empty after it. This time it is not
  // refilled from the first slot, so with the monster gone too, no card remains.
  slot(proto::BATTLE_INDEX_BABLE) = {{10037, 5, 0, CardOwnerType::Friend}};
  play(skirmish());
  EXPECT_THAT(slot(proto::BATTLE_INDEX_BABLE), IsEmpty());
  meetMonsterAt(0);
  EXPECT_THAT(battle->getCards(), IsEmpty());
}

TEST_F(BattlePreparationModel, AnArenaDefenderStandsMirroredAndSpeaksInTheAttackersFrame) {
  // The first entry puts type 2 on cell 16. The second names the cell without a type and must not
  // disturb it.
  putRow<cfg::TerritoryConfig>("id: 5 territory { array: [16, 2] } territory { array: [16] }");
  slot(proto::BATTLE_INDEX_NORMAL_1)[2].pos = 20;
  battle->prepareArenaBattle(support::parse<proto::PVPArenaSearchResultS2C>(
      "target { isAttacker: true map { fightType: PVP_REAL_TIME map: 5 level: 3 } }"));
  EXPECT_THAT(screen.lines, ElementsAre("cloud for defender"));
  // A defender's cell becomes 31 minus the cell: 7 turns into 24 and 11 into 20. The third card's
  // 20 is not mirrored to 11 but comes out at 16, the mirror of 15, and the message below
  // accordingly names 15.
  EXPECT_THAT((std::vector{card(1).getPos(), card(2).getPos(), card(3).getPos()}), ElementsAre(24, 20, 16));
  EXPECT_EQ(card(1).getGroup(), BattleSide::Red);
  EXPECT_EQ(wall(BattleSide::Red).getLevel(), 3);
  EXPECT_EQ(battle->getFieldByIndex(16)->getType(), PbFieldType::Hill);
  EXPECT_THAT(cellsOf(takeSent<proto::PVPArenaChangeCardC2S>().at(0)), ElementsAre(7, 11, 15));

  battle->updateArenaTargetPlayer(
      support::parse<proto::PVPArenaTarget>("isAttacker: true cards { card_pos { config: 12050201 } }"));
  // The flag isAttacker belongs to the opponent, so the player defends. The opponent's cards count
  // as the near side because the view is the attacker's.
  EXPECT_TRUE(screen.opponent.value().getTargetCards().at(0)->getIsMySide());
  EXPECT_EQ(screen.opponentSeenByAttacker, false);

  // Cell 24 is taken by card 1. Sent back in the player's frame, card 1 is on 31 - 24 = 7 and card
  // 2 has been given 4 instead of a second 7.
  card(2).setPos(24);
  battle->reqBattle();
  EXPECT_THAT(cellsOf(takeSent<proto::PVPArenaFightReqC2S>().at(0)), ElementsAre(7, 4, 15));
  EXPECT_THAT(takeSent<proto::SaveBattleFormationC2S>(), IsEmpty());
}

TEST_F(BattlePreparationModel, ARefusingBossSendsThePlayerBackUnlessItIsTooEarly) {
  navigator.current = ControllerType::BATTLE_CONTROLLER;
  // Each case holds the error, the toast and whether the player is sent back. An error without a
  // text of its own is shown by its name.
  const std::tuple<std::string, std::string, bool> cases[] = {{"IS_IN_CD_TIME", _tr("invalid_time"), false},
                                                              {"BOSS_IS_DEAD", _tr("boss_is_killed"), true},
                                                              {"STAGE_CLOSE", _tr("boss_is_close"), true},
                                                              {"SYSTEM_ERROR", "SYSTEM_ERROR", true}};
  for (const auto& [word, text, leaves] : cases) {
    receive<proto::FightErrorBS2CS>("error: " + word + " info { fightType: PVE_BOSS }");
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(text));
    const auto route = navigator.take<route::Activity>();
    // With no route the left side is false without looking into it, which is what the cooldown
    // case expects.
    EXPECT_EQ(route && route->backToBossFight, leaves) << word;
  }
  // The same error in another mode must not lead to the boss page.
  receive<proto::FightErrorBS2CS>("error: STAGE_CLOSE info { fightType: PVE_NORMAL }");
  EXPECT_THAT(navigator.routes, IsEmpty());
}

}  // namespace
}  // namespace client
