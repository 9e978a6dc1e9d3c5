/*
 * Plays battle records event by event and checks, as lines of text in order, what the screen was
 * told to show and how long the battle waited between steps. A test starts from skirmish(), adds
 * events and calls play(), which hands the record to the battle, runs it to its end and returns
 * the lines. Hit points, positions and rage are then read from the battle's cards and walls.
 * Playing a record sets these up afresh from its initial values, so one test can play several in
 * turn.
 */
#include "BattleTest.h"
#include "client/config/SoundFiles.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client {
namespace {

class BattleEventsModel : public BattleTest {
protected:
  // Red, group 1, is the boss's side; the empty entry before it is blue's player, whose group is
  // left at 0.
  static constexpr char kBoss[] =
      "battle_type: 1 boss_group: 1 players {} players { group: 1 boss_hp: 9000 boss_maxhp: 9999 }";

  BattleEventsModel() {
    // The cards of skirmish() use this unit. Its row is copied, changed in one field and put back
    // as text, so the other fields keep their configured values.
    putRow<cfg::UnitConfig>([] {
      auto unit = AllConfig::unit().at(kUnit);
      unit.set_unit_show(1);
      return unit.DebugString();
    }());
    putRow<cfg::CardSkillConfig>("id: 901 skill_effect_id: 901");
    // The times are milliseconds: 400 and 500 show up as waits of 0.4 and 0.5 s. The damage_times
    // of 3 becomes the x3 in damage lines.
    putRow<cfg::SkillEffectConfig>(
        "id: 901 selft_effect_time: 400 target_effect_time: 500 damage_times: 3 is_shake: 1 sound_effect: 2");
    // This skill has a row, but it points to effect row 999, which the fixture does not put in.
    putRow<cfg::CardSkillConfig>("id: 902 skill_effect_id: 999");
  }

  // Works on its own copy and keeps the order of the waits.
  static Lines waitsOf(Lines lines) {
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("wait"); });
    return lines;
  }
};

TEST_F(BattleEventsModel, AnAttackIsPacedByItsTroopAndItsAnimations) {
  using enum PbTroopType;
  // The first wait comes before the hit. For a ranged archer it is the source animation less about
  // 0.167 s, but at least 0.15: 0.6 gives 0.433, while 0.3 would give 0.133 and so waits 0.15.
  // Forced melee keeps to 0.15 whatever the animation.
  const struct {
    PbTroopType troop;
    bool isForceMelee;
    double source, target;
    // The last wait lets the longer animation finish. The target's runs from the hit, so 0.5 - 0.2
    // leaves 0.3; the source's runs from the start, so 0.6 - 0.15 - 0.2 leaves 0.25. With nothing
    // left, as for 0.1 - 0.2, the wait is 0.
    Lines waits;
    std::string sound;
  } cases[] = {
      {Archer, false, 0.6, 0.1, {"wait 0.433", "wait 0.2", "wait 0"}, SFX_RANGED_ATTACK},
      {Archer, false, 0.3, 0.5, {"wait 0.15", "wait 0.2", "wait 0.3"}, SFX_RANGED_ATTACK},
      {Archer, true, 0.6, 0.1, {"wait 0.15", "wait 0.2", "wait 0.25"}, SFX_MELEE_ATTACK},
      {Taoist, false, 0, 1.5, {"wait 0.15", "wait 1", "wait 0.5"}, SFX_WIZARD_ATTACK},
      {Catapult, false, 0, 1, {"wait 0.15", "wait 0.2", "wait 0.8"}, SFX_CATAPULT_ATTACK},
  };
  for (const auto& c : cases) {
    screen.sourceLength = c.source;
    screen.targetLength = c.target;
    const auto attack =
        fmt::format("attacker: 1 is_force_melee: {} sub_attack {{ target: 2 }}", c.isForceMelee);
    EXPECT_EQ(waitsOf(play(skirmish("", c.troop).add<proto::CardAttackEvent>(EventTypeAttack, attack))),
              c.waits);
    // Sounds pile up over the cases, so the last one belongs to this attack.
    EXPECT_EQ(prompts.sounds.back(), c.sound);
  }
}

TEST_F(BattleEventsModel, AnAttackShowsItsHitsThenWhatItSetOff) {
  // All targets are struck together, and after one wait the results follow in the record's order.
  // Damage type 1 on a card is a dodge, which shows no shake. For a wall, target is the side, so 1
  // means red. The closing skill_damage on card 3 is a dodge and leaves no line at all.
  EXPECT_THAT(
      play(skirmish().add<proto::CardAttackEvent>(EventTypeAttack, R"(attacker: 1
      sub_attack { target: 2 damage_type: 1 final_hp: 990 }
      sub_attack { target: 3 damage: 300 damage_type: 3 final_hp: 700 }
      sub_attack { target: 1 is_attack_wall: true damage_type: 1 final_hp: 480 }
      effect { target: 3 skill_effect_id: 2 }
      skill_damage { target: 1 damage: 50 final_hp: 950 }
      skill_damage { target: 3 damage_type: 1 final_hp: 1 })")),
      ElementsAre("1 attacks", "wait 0.15", "2 struck", "3 struck", "red struck", "wait 0.2", "2 dodges",
                  "2 damage 0 kind 1 x1", "2 refresh", "3 shakes", "3 damage 300 kind 3 x1", "3 refresh",
                  "red refresh", "3 effect 2", "1 damage 50 kind 0 x1", "1 refresh", "wait 1.3"));
  // Hit points are set from final_hp, not worked out from damage: card 2 drops to 990 with no
  // damage given. Card 3 stays at 700, as the dodged skill_damage with its final_hp of 1 is not
  // applied.
  EXPECT_THAT((std::vector{card(1).getHp(), card(2).getHp(), card(3).getHp(), wall(BattleSide::Red).getHp()}),
              ElementsAre(950, 990, 700, 480));
}

TEST_F(BattleEventsModel, ALeadersSkillFollowsItsEffectRow) {
  // Card 1 is a leader, hence the cut-in and its wait of 2. Damage that names skill 901 counts x3,
  // but the dodge, and the damage without a skill id, count x1. Unlike in an attack, a dodged
  // skill_damage is shown here. Kind 5 refreshes the card without shaking it.
  EXPECT_THAT(
      play(skirmish().add<proto::CardSkillEvent>(EventTypeSkill, R"(attacker: 1 skill_id: 901
      target: 2 wall_group: 1 move { target: 2 from: 17 to: 21 }
      skill_damage { target: 2 damage: 600 final_hp: 400 skill_id: 901 }
      skill_damage { target: 3 damage_type: 1 final_hp: 1000 skill_id: 901 }
      skill_damage { target: 1 damage: 9 damage_type: 5 final_hp: 1000 }
      skill_damage { target: 1 is_attack_wall: true damage: 90 final_hp: 410 skill_id: 901 })")),
      ElementsAre("1 cut-in", "wait 2", "1 casts", "wait 0.4", "2 suffers", "red suffers", "wait 0.5",
                  "2 pushed to 21", "2 terrain", "screen shakes", "2 damage 600 kind 0 x3", "2 shakes",
                  "2 refresh", "3 dodges", "3 damage 0 kind 1 x1", "3 refresh", "1 damage 9 kind 5 x1",
                  "1 refresh", "red damage 90 kind 0 x3", "red refresh", "wait 1.2"));
  // The push moves the card in the model as well as on the screen.
  EXPECT_EQ(card(2).getPos(), 21);
  EXPECT_EQ(card(2).getHp(), 400);
  EXPECT_EQ(wall(BattleSide::Red).getHp(), 410);
  EXPECT_THAT(prompts.sounds, ElementsAre(SFX_SKILL_FIRE));
}

TEST_F(BattleEventsModel, ASkillWithoutAnEffectRowIsPlainAndOneWithoutARowIsNotPlayed) {
  const std::string blow =
      "attacker: 3 target: 1 skill_damage { target: 1 damage: 1 final_hp: 999 skill_id: 77 }";
  // Without an effect row the waits fall back to 0.3 and 0.75. Card 3 is no leader, so there is no
  // cut-in.
  EXPECT_THAT(play(skirmish().add<proto::CardSkillEvent>(EventTypeSkill, "skill_id: 902 " + blow)),
              ElementsAre("3 casts", "wait 0.3", "1 suffers", "wait 0.75", "1 damage 1 kind 0 x1", "1 shakes",
                          "1 refresh", "wait 0.95"));
  EXPECT_THAT(play(skirmish().add<proto::CardSkillEvent>(EventTypeSkill, "skill_id: 77 " + blow)), IsEmpty());
  // Back at 1000 although the play before left 999: the new record reset the card, and its unknown
  // skill was skipped together with its damage.
  EXPECT_EQ(card(1).getHp(), 1000);
}

TEST_F(BattleEventsModel, TurnsPassTheFrameOnAndOnlyAWalkIsHeard) {
  // A second turn of the same card frames it again without unframing it first; the frame is taken
  // off when card 2's turn comes. Round 1 is announced, while a round of 0 or none is not.
  battle->onBattleResult(
      skirmish()
          .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 1 cur_round: 1")
          .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 1")
          .add<proto::CardMoveEvent>(EventTypeMove, "card_index: 1 from: 5 to: 9")
          .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 2 cur_round: 0")
          .add<proto::CardMoveEvent>(EventTypeMove, "card_index: 2 from: 17 to: 13 move_effect: 2")
          .share());
  // Set once the record is loaded and before watch() runs the events, so that card 2 has its lines
  // when its turn comes.
  screen.cards.at(2).hasLines = true;
  EXPECT_THAT(watch(), ElementsAre("1 turn", "1 framed", "round 1", "1 turn", "1 framed", "1 stands on 5",
                                   "1 walks to 9", "1 terrain", "2 speaks 3", "2 turn", "1 unframed",
                                   "2 framed", "2 stands on 17", "2 dashes to 13", "2 terrain", "result"));
  EXPECT_EQ(card(1).getPosition(), 9);
  // Two moves but one sound: card 2's move_effect of 2 makes a dash, which is silent.
  EXPECT_THAT(prompts.sounds, ElementsAre(SFX_SWORDMAN_MOVE));
}

TEST_F(BattleEventsModel, OnlyALeadersFallOrTreasonLowersTheRageOfItsFirstSide) {
  // Card 2 has already gone over to blue when its event comes, yet the rage falls for side 1, red,
  // where it began. A leader that can revive costs no rage, and neither does card 3, which does
  // not lead.
  const std::pair<std::string, Lines> cases[] = {
      {"card_index: 2 state: CardAliveStateDead isDownGroupAngry: true", {"2 life", "rage down 1"}},
      {"card_index: 2 state: CardAliveStateDead isDownGroupAngry: true canRevive: true", {"2 life"}},
      {"card_index: 2 state: CardAliveStateAlive isChangeGroup: true", {"2 life", "rage down 1"}},
      {"card_index: 3 state: CardAliveStateDead isDownGroupAngry: true isGhost: 1", {"3 life", "3 ghost"}},
  };
  // Taken by value, because the lines common to all cases are put in front of each case's own.
  for (auto [event, lines] : cases) {
    lines.insert(lines.begin(), {"2 changes side", "2 refresh"});
    EXPECT_EQ(play(skirmish()
                       .add<proto::CardChangeValueEvent>(
                           EventTypeChangeValue, "card_index: 2 change_type: ChangeTypeGroup change_value: 0")
                       .add<proto::CardAliveEvent>(EventTypeAlive, event)),
              lines);
  }
}

TEST_F(BattleEventsModel, ANewMaximumRefillsACardToItsStartingShare) {
  auto fight = skirmish("cards { index: 4 card_id: 12050201 init_hp: 1001 init_hpper: 2500 init_pos: 6 }");
  play(fight);
  // The share is in ten-thousandths: 2500 of 10000 is a quarter, and a quarter of 1001 is 250.25,
  // so hit points are not rounded.
  EXPECT_EQ(card(4).getHp(), 250.25);
  // The current value is set to 7 before the maximum changes, to show that the refill overwrites
  // it: a quarter of 2000 is 500.
  for (const std::string change : {"ChangeTypeCurHp change_value: 7", "ChangeTypeMaxHp change_value: 2000",
                                   "ChangeTypeAngry change_value: 75"})
    fight.add<proto::CardChangeValueEvent>(EventTypeChangeValue, "card_index: 4 change_type: " + change);
  play(fight);
  EXPECT_EQ(card(4).getHp(), 500);
  EXPECT_EQ(card(4).getMaxHp(), 2000);
  EXPECT_EQ(card(4).getAngry(), 75);
}

TEST_F(BattleEventsModel, WallsAndTheSmallEventsReachTheirViews) {
  // Fields left out read as 0, so the wall events without a group are blue's. With target_type 1
  // the target is a side, here red, and not card 1. A broken wall adds no line.
  EXPECT_THAT(play(skirmish()
                       .add<proto::WallAttackEvent>(EventTypeWallAttack,
                                                    "attacker: 1 sub_attack { target: 1 final_hp: 5 }")
                       .add<proto::CardSkillDamageEvent>(EventTypeSkillDamage, "target: 2 final_hp: 20")
                       .add<proto::CardSkillDamageEvent>(EventTypeSkillDamage,
                                                         "target: 1 target_type: 1 final_hp: 30")
                       .add<proto::WallChangeValueEvent>(EventTypeWallChangeValue,
                                                         "change_type: ChangeTypeMaxHp change_value: 800")
                       .add<proto::WallBeCureEvent>(EventTypeWallBeCure, "final_hp: 700")
                       .add<proto::WallBrokenEvent>(EventTypeWallBroken)
                       .add<proto::CardSkillStatusEvent>(EventTypeChangeStatus, "target: 3")
                       .add<proto::CardEffectEvent>(EventTypeEffect, "card_index: 3 skill_effect_id: 10")
                       .add<proto::CardCombineSkillEvent>(EventTypeCombineSkill)
                       .add<proto::CardDropItemEvent>(EventTypeDropItem, "drop_item_pos: 18")),
              ElementsAre("red shoots", "wait 0.343", "1 plays 7010060", "wait 0.2", "2 hurt", "red hurt",
                          "blue refresh", "blue mended", "3 status", "3 effect 10", "banner 0", "chest on 18",
                          "drops 1"));
  // Card 1 keeps its 1000: the wall's shot plays its effect but does not apply the final_hp of 5.
  EXPECT_THAT((std::vector{card(1).getHp(), card(2).getHp(), wall(BattleSide::Red).getHp(),
                           wall(BattleSide::Blue).getHp(), wall(BattleSide::Blue).getMaxHp()}),
              ElementsAre(1000, 20, 30, 700, 800));
}

TEST_F(BattleEventsModel, ABossBleedsOnItsBarAndHasNoWall) {
  // Cards 2 and 3 both stand on the boss's side, so damage to either one goes to the shared bar.
  const auto fight = [](const std::string& boss) {
    return skirmish(boss)
        .add<proto::CardAttackEvent>(EventTypeAttack, "attacker: 1 sub_attack { target: 2 final_hp: 8000 }")
        .add<proto::CardSkillDamageEvent>(EventTypeSkillDamage, "target: 3 final_hp: 7000")
        .add<proto::WallAttackEvent>(EventTypeWallAttack, "attacker: 1 sub_attack { target: 1 }")
        .add<proto::WallBeCureEvent>(EventTypeWallBeCure, "wall_group: 1");
  };
  // The bar is redrawn where a card would be refreshed, and the two wall events show nothing.
  EXPECT_THAT(play(fight(kBoss)),
              ElementsAre("1 attacks", "wait 0.15", "2 struck", "wait 0.2", "2 shakes",
                          "2 damage 0 kind 0 x1", "boss bar", "wait 1.3", "boss bar", "3 hurt"));
  EXPECT_EQ(battle->getBoss()->getHp(), 7000);
  // The 8000 went to the boss, so the card's own hit points are untouched.
  EXPECT_EQ(card(2).getHp(), 1000);
  EXPECT_FALSE(card(1).getIsBoss());

  // A boss group alone makes no boss; without boss points the same events strike cards and walls.
  EXPECT_THAT(play(fight("battle_type: 1 boss_group: 1")), testing::Not(testing::Contains("boss bar")));
  EXPECT_FALSE(battle->getBoss());

  play(skirmish("battle_type: 1 players { boss_hp: -5 }"));
  // A negative number is logged and raised to 1, so the boss still starts alive.
  EXPECT_TRUE(log.takeError("Invalid boss hp:-5"));
  EXPECT_EQ(battle->getBoss()->getHp(), 1);
}

TEST_F(BattleEventsModel, WhatTheFieldLacksIsSkippedAndTheRestIsPlayed) {
  // Each event before the attack is dropped whole: bytes that do not parse, an unknown card or
  // wall, a cell off the field. The attack itself is played, less its parts that name card 9, so
  // the lines are those for target 2 alone.
  EXPECT_THAT(
      play(
          skirmish(
              "fields { init_pos: 2 type: 3 } fields { init_pos: 9 type: 2 } cards { index: 9 init_pos: 40 }")
              .addBytes(static_cast<int>(EventTypeMove), "\xff\xff")
              .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 9")
              .add<proto::CardMoveEvent>(EventTypeMove, "card_index: 1 from: 5 to: 30")
              .add<proto::CardDropItemEvent>(EventTypeDropItem, "drop_item_pos: 0")
              .add<proto::WallChangeValueEvent>(EventTypeWallChangeValue, "wall_group: 7")
              .add<proto::CardSkillEvent>(EventTypeSkill, "attacker: 9 skill_id: 901")
              .add<proto::CardAttackEvent>(EventTypeAttack, R"(attacker: 1 sub_attack { target: 9 }
                   sub_attack { target: 2 final_hp: 1 } effect { target: 9 } skill_damage { target: 9 })")),
      ElementsAre("1 attacks", "wait 0.15", "2 struck", "wait 0.2", "2 shakes", "2 damage 0 kind 0 x1",
                  "2 refresh", "wait 1.3"));
  // The refused move leaves the card on the cell where it began.
  EXPECT_EQ(card(1).getPos(), 5);
  EXPECT_EQ(battle->getFieldByIndex(9)->getType(), PbFieldType::Hill);
}

}  // namespace
}  // namespace client
