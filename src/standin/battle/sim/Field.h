#pragma once

#include <array>
#include <optional>

#include "base/Random.h"
#include "standin/battle/sim/Chronicle.h"
#include "standin/battle/sim/Fighter.h"

namespace standin {
struct Encounter;
struct Fight;
}  // namespace standin

namespace standin::sim {

// Who stands where, and the walls. What changes through it is also written into the fight's record.
class Field {
public:
  struct Wall {
    int64_t hp = 0;
    int64_t maxHp = 0;
    bool stands = true;
  };

  Field(const Encounter& encounter, Fight& fight);

  // Those who now fight for the side.
  Fighters standing(Side side);
  Fighters enemiesOf(const Fighter& fighter) { return standing(opposite(fighter.side)); }
  Wall& wall(Side side) { return _walls[side]; }
  bool hasWall(Side side) const { return _walls[side].stands; }
  bool isFree(int cell) const;
  // The fighter's own, with what the ground under him gives.
  double rate(const Fighter& fighter, Property property) const;
  std::optional<Side> winner() const;

  void setRage(Fighter& fighter, int rage);
  void addRage(Fighter& fighter, int amount) { setRage(fighter, fighter.rage + amount); }
  void endStatus(Fighter& fighter, Status::Rider status);
  // Fells whoever has no hit points left.
  void clearTheFallen();
  // A wall falls with its last defender, if not before.
  void breakWall(Side side);
  void writeDamageTotals();
  void writeRemains();

  base::Dice dice;
  Chronicle chronicle;

private:
  void deploy(const Army& army, Side side);
  void fell(Fighter& fighter);
  bool isBeaten(Side side) const;

  Fight& _fight;
  std::vector<Fighter> _fighters;
  std::array<Wall, 2> _walls;
  std::map<int, int> _terrain;  // By cell.
};

}  // namespace standin::sim
