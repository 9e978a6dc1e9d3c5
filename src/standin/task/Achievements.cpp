/*
 * Measures the configured achievements against the player's deeds, keeps the outcome in the
 * achievement state, and pays rewards on request. refresh alone moves an achievement from progress
 * to finished, and returns just the entries it changed. It reports a change once, so a caller that
 * is to tell the client must send on what it gets: onTick pushes it, and claim merges it into its
 * own push. The points that claim adds up decide the rank from which claimGift pays.
 */
#include "standin/task/Achievements.h"

#include <algorithm>

#include "config/achievement.pb.h"
#include "protocol/achievement.pb.h"
#include "protocol/achievement_state.pb.h"
#include "standin/core/Lists.h"
#include "standin/player/Reward.h"

namespace standin {
namespace {

using State = proto::PlayerAchievementState;
using Claim = proto::AchievementClaim;

State& stateOf(Player& player) { return *player.state().mutable_achievement_state(); }

// Points into the state itself, so claim can mark the entry through it; null while the achievement
// is unfinished.
proto::FinishedAchievement* finishedIn(State& state, int id) {
  return findIn(*state.mutable_finished_achievement(), &proto::FinishedAchievement::config_id, id);
}

// The highest rank that the points reach; null below the first.
const cfg::PositionConfig* rankOf(int points) {
  const cfg::PositionConfig* reached = nullptr;
  for (const auto& rank : AllConfig::position()) {
    // The last row that fits wins, so the table must ascend: with ranks at 10, 50 and 100, 60
    // points give the one at 50.
    if (rank.achievement_point() <= points) reached = &rank;
  }
  return reached;
}

}  // namespace

Achievements::Achievements(Game& game) : Feature(game) {
  handle(&Achievements::claim);
  handle(&Achievements::claimGift);
}

// A finished achievement stays finished; an unfinished one reports its progress when that has moved.
State Achievements::refresh(Player& player) {
  State& state = stateOf(player);
  State changes;
  for (const auto& row : AllConfig::achievement()) {
    // Not measured again, so progress that falls back later cannot undo it.
    if (finishedIn(state, row.id())) continue;
    const int64_t progress = player.deeds().progress(row.condition());
    if (progress >= row.condition_para()) {
      auto& finished = *state.add_finished_achievement();
      finished.set_config_id(row.id());
      finished.set_is_get(0);
      *changes.add_finished_achievement() = finished;
      // The progress entry goes once the achievement is finished, so an id is not listed in both
      // places.
      auto& progresses = *state.mutable_progress();
      progresses.erase(std::remove_if(progresses.begin(), progresses.end(),
                                      [&](const auto& each) { return each.config_id() == row.id(); }),
                       progresses.end());
      continue;
    }
    auto& recorded = findOrAdd(*state.mutable_progress(), &proto::AchievementProgress::config_id,
                               &proto::AchievementProgress::set_config_id, row.id());
    // A new entry has no progress set yet, so even a progress of 0 is reported the first time.
    if (recorded.has_progress() && recorded.progress() == progress) continue;
    recorded.set_progress(progress);
    *changes.add_progress() = recorded;
  }
  // Sets the field explicitly, so that a player without points has a 0 rather than an absent
  // value.
  if (!state.has_achievement_point()) state.set_achievement_point(0);
  return changes;
}

void Achievements::onTick(Player& player) {
  // Nothing is recorded for a player who is away; the refresh in onLogin catches up.
  if (!player.isOnline()) return;
  const State changes = refresh(player);
  if (changes.finished_achievement_size() > 0 || changes.progress_size() > 0) player.send(changes);
}

void Achievements::claim(Request& request, const proto::AskForAchievementDrop& message) {
  using Reply = proto::AskForAchievementDropResult;
  Player& player = request.player;
  // What play has finished since the last tick is told with the claim's answer, or it would never be told.
  State changes = refresh(player);
  State& state = stateOf(player);
  const auto* row = AllConfig::achievement().find(message.config_id());
  // Refusals also send the changes, because refresh has already stored them and would not report
  // them again.
  const auto refuse = [&](Claim::State word) {
    request.replyWith<Reply>(word);
    if (changes.finished_achievement_size() > 0 || changes.progress_size() > 0) player.send(changes);
  };
  if (!row) return refuse(Claim::UNKNOWN);
  auto* finished = finishedIn(state, row->id());
  if (!finished) return refuse(Claim::NotFinished);
  if (finished->is_get() > 0) return refuse(Claim::HasReceived);

  // This mark turns a second claim into HasReceived.
  finished->set_is_get(1);
  state.set_achievement_point(state.achievement_point() + row->point());
  player.treasury().grant(rewardsOf(row->bonus()));
  request.replyWith<Reply>(Claim::Ok);
  // Every element of a push names its entry afresh, so the claimed one is listed once, with its new word.
  auto& listed = *changes.mutable_finished_achievement();
  // An achievement finished by the refresh above is already listed here with `is_get` 0, and that
  // entry must go before the claimed one is added.
  listed.erase(std::remove_if(listed.begin(), listed.end(),
                              [&](const auto& each) { return each.config_id() == row->id(); }),
               listed.end());
  *changes.add_finished_achievement() = *finished;
  changes.set_achievement_point(state.achievement_point());
  player.send(changes);
}

// Once a day, by the server's midnight.
void Achievements::claimGift(Request& request, const proto::AskForAchievementGift&) {
  using Reply = proto::AskForAchievementGiftResult;
  Player& player = request.player;
  State& state = stateOf(player);
  const auto* rank = rankOf(state.achievement_point());
  if (!rank) return request.replyWith<Reply>(Claim::NeedPoint);
  // 0 means that no gift was ever taken. Calendar days are compared, not hours: a gift at 23:59
  // leaves the next one open at 00:01.
  if (state.last_receive_achievement_gift_time() > 0 &&
      Clock::dayOf(state.last_receive_achievement_gift_time()) == game.clock().today())
    return request.replyWith<Reply>(Claim::HasReceived);

  state.set_last_receive_achievement_gift_time(now());
  player.treasury().grant(rewardsOf(rank->bonus()));
  player.deeds().add(cfg::TAKE_OFFICIAL_GIFT);
  request.replyWith<Reply>(Claim::Ok);
  State changes;
  // The push carries only the new time and the points; the lists have not been touched here.
  changes.set_last_receive_achievement_gift_time(state.last_receive_achievement_gift_time());
  changes.set_achievement_point(state.achievement_point());
  player.send(changes);
}

}  // namespace standin
