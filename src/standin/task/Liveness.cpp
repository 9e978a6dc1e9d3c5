/*
 * Turns deeds into points for the day and the week, and pays boxes from today's points and a bonus
 * from last week's. The points lie in `player.daily()`, while the number of the week they belong
 * to is kept apart in `record::Liveness`. onNewDay compares that number with the present week to
 * decide whether the totals roll over, then beginDay empties the day's share. onDeed adds the same
 * amount to both totals, so the week's outlives the daily reset.
 */
#include "standin/task/Liveness.h"

#include "config/liveness.pb.h"
#include "protocol/liveness.pb.h"
#include "standin/core/Lists.h"
#include "standin/liveness.pb.h"
#include "standin/player/Reward.h"

namespace standin {
namespace {

using State = proto::LivenessState;
using Claim = proto::LivenessClaim;

// Box ids run from 1 to this number, both in beginDay and in claimBox.
constexpr int kBoxCount = 6;
// 1970-01-01 was a Thursday: three days on, the first week that began on a Monday.
constexpr int64_t kDaysFromMonday = 3;

State& stateOf(Player& player) { return *player.daily().mutable_liveness(); }

State::Progress& progressOf(State& state, int type) {
  return findOrAdd(*state.mutable_liveness(), &State::Progress::type, &State::Progress::set_type, type);
}

// The points that a type's progress has earned: the value of every step that it has reached.
int pointsOf(int type, int64_t progress) {
  int points = 0;
  for (const auto& row : AllConfig::liveness()) {
    // Steps add up: with 10 points at count 1 and 20 at count 5, a progress of 5 is worth 30.
    if (row.type() == type && row.count() <= progress) points += row.value();
  }
  return points;
}

// Leaves the week's fields alone, and lists each box as unclaimed from the start.
void beginDay(State& state) {
  state.set_point(0);
  state.clear_liveness();
  state.clear_awrd_info();
  for (int box = 1; box <= kBoxCount; ++box) {
    auto& award = *state.add_awrd_info();
    award.set_award_id(box);
    award.set_is_get(0);
  }
}

}  // namespace

Liveness::Liveness(Game& game) : Feature(game) {
  handle(&Liveness::claimBox);
  handle(&Liveness::claimWeek);
}

// Day 3, a Sunday, gives 6 / 7 = 0, and day 4, a Monday, gives 7 / 7 = 1.
int64_t Liveness::weekOf(int64_t day) { return (day + kDaysFromMonday) / 7; }

void Liveness::onLogin(Player& player) {
  // Only a player without any activity state is set up here; a further login on the same day keeps
  // the points.
  if (!player.daily().has_liveness()) onNewDay(player);
}

void Liveness::onNewDay(Player& player) {
  State& state = stateOf(player);
  auto& record = player.part<record::Liveness>();
  const int64_t week = weekOf(game.clock().today());
  if (!record.has_week() || record.week() != week) {
    // A week without play in between leaves nothing to claim.
    state.set_last_week_point(record.has_week() && record.week() + 1 == week ? state.week_point() : 0);
    // Must come after the carrying over, which reads this total. From week 10 with 300 points, a
    // start in week 11 carries over 300 and one in week 12 carries over 0.
    state.set_week_point(0);
    state.set_week_point_is_get(0);
    // The later days of this week then skip the block and keep the total.
    record.set_week(week);
  }
  beginDay(state);
}

void Liveness::onDeed(Player& player, cfg::Deed deed, int64_t count) {
  // One matching row is enough to learn the type; pointsOf then looks at all the steps of that
  // type.
  const auto* row = AllConfig::liveness().findIf([deed](const auto& step) { return step.deed() == deed; });
  if (!row) return;
  const int type = row->type();
  State& state = stateOf(player);
  State::Progress& progress = progressOf(state, type);
  const int before = progress.var();
  const int after = static_cast<int>(before + count);
  // The difference pays each step once, however far the progress jumps: going from 1 to 5 in the
  // example of pointsOf earns 30 - 10 = 20.
  const int earned = pointsOf(type, after) - pointsOf(type, before);
  progress.set_var(after);
  state.set_point(state.point() + earned);
  state.set_week_point(state.week_point() + earned);

  proto::LivenessProgressB2C push;
  push.set_type(type);
  push.set_var_before(before);
  push.set_var_after(after);
  push.set_point(state.point());
  push.set_week_point(state.week_point());
  player.send(push);
}

void Liveness::claimBox(Request& request, const proto::AskForLivenessPointGift& message) {
  using Reply = proto::AskForLivenessPointGiftResult;
  Player& player = request.player;
  State& state = stateOf(player);
  Reply reply;
  reply.set_award_id(message.award_id());
  const auto answer = [&](Claim::State word) {
    reply.set_state(word);
    request.reply(reply);
  };
  const auto* box = AllConfig::livenessbonus().find(message.award_id());
  // Checked before findOrAdd, which would otherwise add an entry for an id outside the six.
  if (!box || message.award_id() < 1 || message.award_id() > kBoxCount) return answer(Claim::UNKNOWN);
  auto& award = findOrAdd(*state.mutable_awrd_info(), &State::Award::award_id, &State::Award::set_award_id,
                          message.award_id());
  if (award.is_get() > 0) return answer(Claim::HasReceived);
  // Points are a threshold and are not spent, so one total can open several boxes.
  if (state.point() < box->liveness_value()) return answer(Claim::NeedPoint);
  award.set_is_get(1);
  player.treasury().grant(rewardsOfDrops(box->bonus(), player.level()));
  answer(Claim::Ok);
}

// The band of last week's points pays; below the first band nothing does.
void Liveness::claimWeek(Request& request, const proto::AskForLivenessWeekPointGift&) {
  using Reply = proto::AskForLivenessWeekPointGiftResult;
  Player& player = request.player;
  State& state = stateOf(player);
  // onNewDay clears this mark when a new week begins.
  if (state.week_point_is_get() > 0) return request.replyWith<Reply>(Claim::HasReceived);
  for (const auto& band : AllConfig::weekliveness()) {
    // Both ends belong to the band, and the first band that fits is the one that pays.
    if (state.last_week_point() < band.min_liveness() || state.last_week_point() > band.max_liveness())
      continue;
    state.set_week_point_is_get(1);
    player.treasury().grant(rewardsOf(band.bonus()));
    return request.replyWith<Reply>(Claim::Ok);
  }
  request.replyWith<Reply>(Claim::NeedPoint);
}

}  // namespace standin
