/*
 * Gives fighters their lasting statuses, makes them suffer the damage and counts the turns down.
 * inflict stores the turns and a fixed damage per turn; sufferStatuses and ageStatuses work on
 * these for one bearer at a time.
 */
#include "standin/battle/sim/Statuses.h"

namespace standin::sim {
namespace {

struct Course {
  int turns;
  double shareOfAttack = 0;  // Lost each turn.
};

const std::map<Status::Rider, Course> kCourses = {
    {Status::BURN, {2, 0.3}}, {Status::POISON, {3, 0.2}}, {Status::STUN, {1}},  {Status::CHARM, {1}},
    {Status::CHAIN, {2}},     {Status::SHIELD, {2}},      {Status::RALLY, {3}}, {Status::WEAKEN, {2}}};

}  // namespace

void inflict(Field& field, Fighter& source, Fighter& bearer, Status::Rider status) {
  // The last of a side does not desert it.
  if (status == Status::CHARM && (bearer.has(status) || field.standing(bearer.side).size() == 1))
    return field.chronicle.sign(bearer.index, Sign::Immune);

  if (!bearer.has(status)) field.chronicle.status(bearer.index, status, true);
  // A status without a course would throw here, so each lasting rider needs an entry.
  const Course& course = kCourses.at(status);
  // Renews instead of stacking. It uses the bare attack, without terrain or rally: 200 burns for
  // 60 a turn.
  bearer.statuses[status] = {course.turns, std::llround(source.attack * course.shareOfAttack), &source};
  if (status != Status::CHARM) return;
  bearer.side = opposite(bearer.home);
  field.chronicle.change(bearer.index, proto::BattleChange::ChangeTypeGroup, bearer.side);
}

void sufferStatuses(Field& field, Fighter& bearer) {
  for (const auto& [status, affliction] : bearer.statuses) {
    if (affliction.damage == 0 || bearer.hp == 0) continue;
    bearer.hurt(affliction.damage, affliction.source);
    field.chronicle.damage(bearer.index, affliction.damage, bearer.hp);
  }
  // Must wait until the loop is over, since a fall empties the map it walks through.
  field.clearTheFallen();
}

void ageStatuses(Field& field, Fighter& bearer) {
  // Collected first because endStatus erases from the same map.
  std::vector<Status::Rider> over;
  for (auto& [status, affliction] : bearer.statuses) {
    if (--affliction.turnsLeft == 0) over.push_back(status);
  }
  for (const Status::Rider status : over) field.endStatus(bearer, status);
}

}  // namespace standin::sim
