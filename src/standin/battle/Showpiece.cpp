#include "standin/battle/Showpiece.h"

#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "standin/battle/Muster.h"
#include "standin/battle/sim/Chronicle.h"

namespace standin {
namespace {

using schema::AllConfig;
using sim::EventType;

constexpr int kScenery = 1020061;  // The campaign's own stage of that name.
constexpr int kDialogueStage = 9999999;
constexpr int kAtFirstSkill = 2;
constexpr int kLevel = 80;
constexpr int kWallLevel = 3;
constexpr int kWallHp = 20000;
constexpr int kTakes = 100;

struct Role {
  int unit;
  int cell;
  int extraRage;
  double stamina;  // Of the card's own hit points.
};

// The first leads. 刘备, 关羽, 张飞 and 曹操 against 吕布, 华雄, 貂蝉 and 李儒.
constexpr Role kAllies[] = {
    {12050105, 9, 15, 1}, {12050205, 14, 80, 1.2}, {12050305, 13, 45, 1.8}, {11050105, 11, 0, 1}};
constexpr Role kTyrants[] = {
    {14050105, 9, 20, 1.4}, {14040504, 13, 0, 0.5}, {14050205, 10, 80, 0.4}, {14030303, 11, 0, 0.25}};

Army cast(std::span<const Role> roles) {
  Army army{{}, kWallLevel, kWallHp};
  for (const Role& role : roles) {
    Warrior& warrior = army.warriors.emplace_back(warriorOf(role.unit, kLevel));
    warrior.cell = role.cell;
    warrior.isLeader = army.warriors.size() == 1;
    warrior.extraRage = role.extraRage;
    warrior.hp = std::llround(warrior.hp * role.stamina);
  }
  return army;
}

// The lines that go with a skill which nobody casts in this take.
int64_t countLostLines(const proto::NormalBattleResult& record) {
  std::set<int> casters;
  for (const auto& event : record.events()) {
    proto::CardSkillEvent skill;
    if (EventType{event.type()} == EventType::Skill && skill.ParseFromString(event.event_info()))
      casters.insert(AllConfig::unit().at(record.cards(skill.attacker() - 1).card_id()).unit_root());
  }
  int64_t lost = 0;
  for (const auto& line : AllConfig::dialogue())
    lost += line.stage_id() == kDialogueStage && line.time() == kAtFirstSkill &&
            !casters.contains(line.card_id());
  return lost;
}

// The allies win, every line is spoken, all the tyrants fall and no hero does; and the shorter the better.
auto flawsOf(const Fight& take) {
  return std::tuple(!take.isWon(), countLostLines(take.record), -std::ssize(take.defendersFallen),
                    take.attackersLost, take.record.events_size());
}

}  // namespace

Encounter showpieceEncounter(uint64_t seed) { return {cast(kAllies), cast(kTyrants), kScenery, seed}; }

Fight showpiece() {
  std::vector<Fight> takes;
  for (int seed = 0; seed < kTakes; ++seed) takes.push_back(simulate(showpieceEncounter(seed)));
  return std::ranges::min(takes, {}, flawsOf);
}

}  // namespace standin
