/*
 * Runs the battle simulator on armies from the config tables and on hand-made single warriors,
 * then judges both the outcome and the record it leaves. Onlooker replays a record on a board of
 * its own, built from the listed cards and advanced event by event, and compares each claimed
 * position, health value and status with what it has worked out itself. The order of events
 * therefore matters: a hit, a status change or a fall recorded too early or too late fails the
 * replay.
 */
#include "standin/battle/Simulator.h"

#include <gmock/gmock.h>

#include "config/campaign.pb.h"
#include "protocol/battle_event.pb.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Showpiece.h"
#include "standin/battle/sim/Chronicle.h"
#include "standin/campaign/StageBook.h"
#include "support/standin/StandinHost.h"

namespace {

using namespace standin;
using schema::AllConfig;
using sim::EventType;
using Record = proto::NormalBattleResult;

// The message type is the caller's choice and has to match the entry's type. A failed parse is
// reported but doesn't stop the replay.
template <class Event>
Event decode(const Record::Event& entry) {
  Event event;
  EXPECT_TRUE(event.ParseFromString(entry.event_info()));
  return event;
}

// Follows a record as a viewer would, and objects to whatever could not be.
class Onlooker {
public:
  // The whole replay runs in the constructor, so a temporary is enough to check a record. Cards go
  // in before events because the handlers look them up with at(), which throws on an unknown
  // index.
  explicit Onlooker(const Record& record) {
    for (const auto& card : record.cards())
      _cards[card.index()] = {card.init_pos(), card.init_hp(), card.init_hp(), card.init_angry()};
    for (const auto& event : record.events()) see(event);
    // Fallen cards have been erased by now, so a card still here at 0 health was killed without a
    // fall being recorded.
    for (const auto& [index, card] : _cards) EXPECT_GT(card.hp, 0) << "card " << index << " never fell";
  }

private:
  struct Card {
    int cell;
    int64_t hp, maxHp, rage;
    std::set<int> statuses;
  };

  void see(const Record::Event& entry) {
    switch (EventType{entry.type()}) {
      case EventType::Turn:
        EXPECT_GT(_cards.at(decode<proto::CardTurnEvent>(entry).card_index()).hp, 0);
        break;
      case EventType::Move: return see(decode<proto::CardMoveEvent>(entry));
      case EventType::Attack: return see(decode<proto::CardAttackEvent>(entry).sub_attack(0));
      case EventType::Skill: return see(decode<proto::CardSkillEvent>(entry));
      case EventType::SkillDamage: return see(decode<proto::CardSkillDamageEvent>(entry));
      case EventType::ChangeValue: return see(decode<proto::CardChangeValueEvent>(entry));
      case EventType::Status: return see(decode<proto::CardSkillStatusEvent>(entry));
      case EventType::Alive: return see(decode<proto::CardAliveEvent>(entry));
      case EventType::Drop:
        // A chest has to land where the last card fell. After a fall on cell 12 the first drop
        // must say 12; the exchange then clears the cell, so a second drop would be compared with
        // 0.
        EXPECT_EQ(decode<proto::CardDropItemEvent>(entry).drop_item_pos(), std::exchange(_lastFall, 0));
        break;
      default: break;
    }
  }
  void see(const proto::CardMoveEvent& move) {
    EXPECT_TRUE(cells::isPlayable(move.to()));
    // Checked before the mover is updated, so a move onto its own cell fails as well as one onto a
    // neighbour's.
    for (const auto& [index, card] : _cards) EXPECT_NE(card.cell, move.to());
    EXPECT_EQ(std::exchange(_cards.at(move.card_index()).cell, move.to()), move.from());
  }
  void see(const proto::BattleHit& hit) {
    if (hit.is_attack_wall()) return;
    const bool heals = sim::HitKind{hit.damage_type()} == sim::HitKind::Cure;
    // Damage carries no sign in the record; the kind of hit decides whether it is added or taken
    // away.
    changeHp(hit.target(), heals ? hit.damage() : -hit.damage(), hit.final_hp());
  }
  void see(const proto::CardSkillEvent& skill) {
    // Rage changes here only through recorded value changes, so a skill fired without the record
    // having brought rage to exactly 100 fails.
    EXPECT_EQ(_cards.at(skill.attacker()).rage, 100);
    for (const auto& hit : skill.skill_damage()) see(hit);
  }
  void see(const proto::CardSkillDamageEvent& harm) {
    changeHp(harm.target(), -harm.damage(), harm.final_hp());
  }
  void see(const proto::CardChangeValueEvent& change) {
    Card& card = _cards.at(change.card_index());
    if (change.change_type() == proto::BattleChange::ChangeTypeAngry) card.rage = change.change_value();
    if (change.change_type() == proto::BattleChange::ChangeTypeMaxHp)
      card.hp = card.maxHp = change.change_value();
  }
  void see(const proto::CardSkillStatusEvent& change) {
    auto& statuses = _cards.at(change.target()).statuses;
    if (change.status_id() == 0) return;
    // Adding a status already held fails, and so does removing one that isn't there.
    EXPECT_TRUE(change.action() == change.Add ? statuses.insert(change.status_id()).second
                                              : statuses.erase(change.status_id()) == 1);
  }
  // Health must have reached 0 and the statuses must have been removed before the fall is
  // recorded. The cell is saved before the erase, which ends the life of the referenced card.
  void see(const proto::CardAliveEvent& fall) {
    const Card& card = _cards.at(fall.card_index());
    EXPECT_EQ(card.hp, 0);
    EXPECT_THAT(card.statuses, testing::IsEmpty());
    _lastFall = card.cell;
    _cards.erase(fall.card_index());
  }
  void changeHp(int index, int64_t amount, int64_t claimed) {
    Card& card = _cards.at(index);
    // Health stays between 0 and the maximum: 30 less 50 gives 0, and 80 plus 50 with a maximum of
    // 100 gives 100. The record must claim the clamped value.
    card.hp = std::clamp<int64_t>(card.hp + amount, 0, card.maxHp);
    EXPECT_EQ(claimed, card.hp);
  }

  std::map<int, Card> _cards;
  int _lastFall = 0;
};

struct StandinBattle : testing::Test {
  static Army garrison(int stage) { return garrisonOf(AllConfig::stage().at(stage)); }
  static Army alone(int unit, int cell, int64_t hp) {
    Warrior warrior = warriorOf(unit, 1);
    warrior.cell = cell;
    warrior.hp = hp;
    return {{warrior}, 1, 50};
  }

  support::StandinHost tables;
};

TEST_F(StandinBattle, TheCampaignsArmiesFightSoundlyAndShowEveryKindOfEvent) {
  std::vector<int> stages;
  for (const auto& stage : AllConfig::stage()) {
    if (isOfCampaign(stage) && stage.difficulty_type() == 1) stages.push_back(stage.id());
  }
  std::set<int> kinds;
  // Starts at 1 because each stage is attacked by the garrison of the one before it in the list.
  for (size_t index = 1; index < stages.size(); ++index) {
    for (uint64_t seed = 0; seed < 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "stage " << stages[index] << ", seed " << seed);
      Fight fight = simulate({garrison(stages[index - 1]), garrison(stages[index]), stages[index], seed});
      // Done before the replay, so that what it adds to the record is checked too.
      fight.dropChests(2);
      Onlooker{fight.record};
      EXPECT_LT(fight.rounds, 30);
      for (const auto& event : fight.record.events()) kinds.insert(event.type());
    }
  }
  // The set is sorted and free of duplicates, so this demands types 0 to 14 with none absent and
  // no other present.
  EXPECT_THAT(kinds, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
}

TEST_F(StandinBattle, TheSeedAloneDecidesHowAnEncounterRuns) {
  const auto run = [](uint64_t seed) {
    return simulate(showpieceEncounter(seed)).record.SerializeAsString();
  };
  EXPECT_EQ(run(1), run(1));
  EXPECT_NE(run(1), run(2));
}

TEST_F(StandinBattle, TheStrongerSideWinsFromEitherEnd) {
  const Army weak = garrison(1020051), strong = garrison(1020052);
  for (uint64_t seed = 0; seed < 10; ++seed) {
    EXPECT_TRUE(simulate({strong, weak, 0, seed}).isWon());
    EXPECT_FALSE(simulate({weak, strong, 0, seed}).isWon());
  }
}

TEST_F(StandinBattle, ARiderWhomNobodyStopsBreaksTheWallAndAStandOffGoesToTheDefenders) {
  constexpr int kRider = 14020201, kSwordsman = 14010101, kUnbreakable = 1000000;
  const Fight raid = simulate({alone(kRider, 12, kUnbreakable), alone(kSwordsman, 4, kUnbreakable)});
  EXPECT_TRUE(raid.isWon());
  EXPECT_THAT(raid.defendersFallen, testing::IsEmpty());

  // Neither swordsman can wear down a million health in time, so the fight runs to round 30 and
  // the limit decides it.
  const Fight standOff = simulate({alone(kSwordsman, 13, kUnbreakable), alone(kSwordsman, 13, kUnbreakable)});
  EXPECT_EQ(standOff.rounds, 30);
  EXPECT_EQ(standOff.record.result().result_type(), Record::Outcome::TooMuchRound);
  EXPECT_EQ(standOff.record.result().win_group(), kRed);
}

}  // namespace
