/*
 * Plays an encounter from start to end and records it. Bonds are invoked first, then rounds follow
 * until a side wins or the limit is reached. In a round the fighters act in an order fixed at its
 * start, and the walls shoot last. All steps work on one field, whose winner is asked again before
 * each turn and shot. The outcome, damage totals and remains are written at the end.
 */
#include "standin/battle/Simulator.h"

#include "standin/battle/sim/Blows.h"
#include "standin/battle/sim/Bonds.h"
#include "standin/battle/sim/Field.h"
#include "standin/battle/sim/Skills.h"
#include "standin/battle/sim/Statuses.h"
#include "standin/battle/sim/Tactics.h"

namespace standin {
namespace {

using namespace sim;

constexpr int kMaxRounds = 30;

// The sides take turns, each from its foremost fighter to its hindmost.
std::vector<Fighter*> turnOrder(Field& field) {
  std::array<Fighters, 2> sides = {field.standing(kBlue), field.standing(kRed)};
  for (Fighters& side : sides) {
    // Negating the distance from the home wall puts the foremost first; a stable sort keeps the
    // field's order within a row.
    std::ranges::stable_sort(side, {},
                             [](const Fighter* each) { return -cells::rowsToWall(each->cell, each->home); });
  }
  Fighters order;
  for (size_t rank = 0; rank < std::max(sides[kBlue].size(), sides[kRed].size()); ++rank) {
    // Blue leads at each rank, and the longer side ends the round: three against one gives blue,
    // red, blue, blue.
    for (const Fighters& side : sides) {
      if (rank < side.size()) order.push_back(side[rank]);
    }
  }
  return order;
}

bool strikeWhatIsInReach(Field& field, Fighter& fighter) {
  // The wall is struck only when no fighter is in reach.
  if (Fighter* target = targetInReach(field, fighter)) {
    strike(field, fighter, *target);
  } else if (isWallInReach(field, fighter)) {
    strikeWall(field, fighter);
  } else {
    return false;
  }
  return true;
}

void act(Field& field, Fighter& fighter) {
  if (castSkill(field, fighter) || strikeWhatIsInReach(field, fighter)) return;
  // A fighter that could do nothing from its cell moves, and may still strike in the same turn.
  // CHAIN bars the step, not the skill or strike before it.
  if (!fighter.has(Status::CHAIN) && advance(field, fighter)) strikeWhatIsInReach(field, fighter);
}

void takeTurn(Field& field, Fighter& fighter, int round) {
  field.chronicle.turn(fighter.index, round);
  sufferStatuses(field, fighter);
  // Statuses may have felled the fighter just now, so standing is tested again.
  if (fighter.isStanding && !fighter.has(Status::STUN)) act(field, fighter);
  ageStatuses(field, fighter);
}

void playRound(Field& field, int round) {
  for (Fighter* fighter : turnOrder(field)) {
    // The order was made before the round's blows, so it may hold fighters that have fallen since.
    if (fighter->isStanding && !field.winner()) takeTurn(field, *fighter, round);
  }
  for (const Side side : {kRed, kBlue}) {
    if (!field.winner()) shootFromWall(field, side);
  }
}

void writeOutcome(Field& field, proto::NormalBattleResult::Outcome& outcome) {
  const auto winner = field.winner();
  // When rounds run out, the defender is named as winning group, and the result type tells the
  // difference.
  outcome.set_win_group(winner.value_or(kRed));
  outcome.set_result_type(!winner           ? outcome.TooMuchRound
                          : winner == kBlue ? outcome.BlueGroupWin
                                            : outcome.RedGroupWin);
  if (winner) field.breakWall(opposite(*winner));
}

}  // namespace

Fight simulate(const Encounter& encounter) {
  Fight fight;
  Field field(encounter, fight);
  for (const Side side : {kBlue, kRed}) invokeBonds(field, side);
  while (!field.winner() && fight.rounds < kMaxRounds) playRound(field, ++fight.rounds);
  // Must precede the remains, since it breaks the loser's wall.
  writeOutcome(field, *fight.record.mutable_result());
  field.writeDamageTotals();
  field.writeRemains();
  return fight;
}

void Fight::dropChests(int count) {
  auto& events = *record.mutable_events();
  // Going from the last fall backwards keeps the earlier event indices valid. With falls at 10 and
  // 20, inserting at 20 leaves 10 in place, while the other way round 20 would have become 21.
  for (const Fall& fall : defendersFallen | std::views::reverse | std::views::take(count)) {
    Chronicle(record).chest(fall.cell);
    // Moves the chest, just added at the end, to the fall's index and shifts the rest up by one;
    // only pointers are moved.
    std::rotate(events.pointer_begin() + fall.event, events.pointer_end() - 1, events.pointer_end());
  }
}

}  // namespace standin
