/*
 * Decides whom a fighter strikes and where it moves. Distances are compared by range first and by
 * steps second, so the nearest enemy is within reach whenever some enemy is. A move is worked out
 * on a read-only fighter by gallop or step; advance alone changes the cell and tells the
 * chronicle.
 */
#include "standin/battle/sim/Tactics.h"

#include "config/card.pb.h"

namespace standin::sim {
namespace {

constexpr int kGallopCells = 2;

int reachOf(const Fighter& fighter) {
  return schema::AllConfig::unittype().at(static_cast<int>(fighter.troop)).atk_distance();
}

bool isMounted(const Fighter& fighter) {
  return fighter.troop == Troop::Cavalry || fighter.troop == Troop::HorseArcher;
}

bool reachesAnEnemyFrom(int cell, Field& field, const Fighter& fighter) {
  return std::ranges::any_of(field.enemiesOf(fighter), [&](const Fighter* enemy) {
    return cells::range(cell, enemy->cell) <= reachOf(fighter);
  });
}

// A horse leaps over a friend. An enemy in its way would be in reach, which ends the ride.
int gallop(Field& field, const Fighter& rider) {
  int end = rider.cell;
  for (int leap = 1; leap <= kGallopCells; ++leap) {
    // The offset counts from the starting cell, so a blocked first cell does not stop the leap to
    // the second.
    const int cell = rider.cell + leap * cells::forward(rider.side);
    if (!field.isFree(cell)) continue;
    end = cell;
    if (reachesAnEnemyFrom(cell, field, rider)) break;
  }
  return end;
}

int step(Field& field, const Fighter& walker) {
  const int ahead = cells::forward(walker.side);
  const Fighter* enemy = nearestEnemy(field, walker);
  if (!enemy) return field.isFree(walker.cell + ahead) ? walker.cell + ahead : walker.cell;

  // A step aside that loses no ground is worth taking: it leads round a friend.
  const auto distanceFrom = [&](int cell) {
    // Pairs compare range first; steps break the tie.
    return std::pair(cells::range(cell, enemy->cell), cells::steps(cell, enemy->cell));
  };
  std::optional<int> best;
  for (const int cell : {walker.cell + ahead, walker.cell - 1, walker.cell + 1, walker.cell - ahead}) {
    // A neighbour by number may lie across a row's edge, so it must also be one step away.
    if (!field.isFree(cell) || cells::steps(cell, walker.cell) != 1) continue;
    // Only range is held against the present cell: from (3, 4), a cell at (3, 5) is allowed and
    // one at (4, 4) is not. On a tie the earlier cell in the list wins, forward first.
    if (distanceFrom(cell).first > distanceFrom(walker.cell).first) continue;
    if (!best || distanceFrom(cell) < distanceFrom(*best)) best = cell;
  }
  return best.value_or(walker.cell);
}

}  // namespace

Fighter* nearestEnemy(Field& field, const Fighter& fighter) {
  const Fighters enemies = field.enemiesOf(fighter);
  if (enemies.empty()) return nullptr;
  return std::ranges::min(enemies, {}, [&](const Fighter* enemy) {
    return std::tuple(cells::range(fighter.cell, enemy->cell), cells::steps(fighter.cell, enemy->cell),
                      enemy->hp);
  });
}

Fighter* targetInReach(Field& field, const Fighter& fighter) {
  return reachesAnEnemyFrom(fighter.cell, field, fighter) ? nearestEnemy(field, fighter) : nullptr;
}

bool isWallInReach(const Field& field, const Fighter& fighter) {
  return !fighter.has(Status::CHARM) && field.hasWall(opposite(fighter.side)) &&
         cells::rowsToWall(fighter.cell, opposite(fighter.side)) <= reachOf(fighter);
}

bool isRanged(const Fighter& fighter) { return reachOf(fighter) > 1; }

bool advance(Field& field, Fighter& fighter) {
  const int to = isMounted(fighter) ? gallop(field, fighter) : step(field, fighter);
  if (to == fighter.cell) return false;
  // The exchange hands the old cell to the chronicle while it stores the new one.
  field.chronicle.move(fighter.index, std::exchange(fighter.cell, to), to);
  return true;
}

}  // namespace standin::sim
