#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace standin {

enum class Troop {
  Infantry = 1,
  Cavalry,
  Archer,
  Martial,
  HorseArcher,
  Counsellor,
  Taoist,
  Geomancer,
  Dancer,
  Catapult,
};

// The rows of `proptype` that count in a fight. The first five are points, the others rates in 1/10000.
enum class Property {
  Strength = 1,
  Intelligence,
  Dominance,
  Hp,
  Attack,
  StrengthRate,
  IntelligenceRate,
  DominanceRate,
  HpRate,
  AttackRate,
  Hit,
  Evade,
  Critical,
  Toughness,
  Block,
  Precision,
  DamageIncrease,
  DamageReduce,
  CriticalDamage = 24,
};

inline constexpr double kFullRate = 10000;

// Sums of properties; what was never added is 0.
class Properties {
public:
  void add(Property property, int64_t amount) { _sums[property] += amount; }
  int64_t points(Property property) const {
    const auto found = _sums.find(property);
    return found == _sums.end() ? 0 : found->second;
  }
  double rate(Property property) const { return points(property) / kFullRate; }

private:
  std::map<Property, int64_t> _sums;
};

// A card or a monster as it enters a fight.
struct Warrior {
  int unit = 0;
  Troop troop = Troop::Infantry;
  int cell = 0;  // As an attacker would stand; a defending army is mirrored.
  bool isLeader = false;
  int64_t hp = 0;
  // Where wounds last: what earlier fights left of `hp`.
  std::optional<int64_t> hpLeft;
  int64_t attack = 0;
  int skill = 0;
  int skillLevel = 1;
  int extraRage = 0;
  Properties rates;
};

struct Army {
  std::vector<Warrior> warriors;
  int wallLevel = 1;
  int64_t wallHp = 1;
  std::optional<int64_t> wallHpLeft;
  // A side without a wall loses only with its last warrior: nobody strikes at it or shoots from it.
  bool hasWall = true;
};

}  // namespace standin
