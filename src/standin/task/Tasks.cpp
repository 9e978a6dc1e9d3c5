/*
 * Runs the main, side and daily tasks. The lasting record, reached through tasksOf, holds the
 * finished ids and the daily board; refresh rebuilds from it the view in `player.state()` that
 * clients are sent. Handlers therefore change the record first and refresh before they reply, and
 * claimMain and claimSide also refresh beforehand, because they judge by the view. A daily task
 * goes from Show to Accept, and from there to Finished or Drop; deal clears away all but the
 * accepted ones.
 */
#include "standin/task/Tasks.h"

#include "config/player.pb.h"
#include "config/quest.pb.h"
#include "protocol/quest.pb.h"
#include "standin/core/Lists.h"
#include "standin/tasks.pb.h"

namespace standin {
namespace {

constexpr int kMainTask = 1;
constexpr int kSideTask = 2;
constexpr int kDailyTask = 3;
constexpr int kFinishNowCostType = 14;

using Daily = record::Tasks::Daily;
using Meta = proto::DailyTaskMeta;

record::Tasks& tasksOf(Player& player) { return player.part<record::Tasks>(); }

int64_t progressOf(Player& player, const cfg::TaskConfig::Goal& goal) {
  return player.deeds().progress(goal.deed(), goal.stage());
}

void describe(Player& player, const cfg::TaskConfig& row, proto::SingleTask& task) {
  task.set_id(row.task_id());
  task.set_config_id(row.task_id());
  for (const auto& goal : row.goal()) {
    auto& condition = *task.add_condition();
    // Capped at the goal, so 12 done of 10 shows as 10 of 10. Main and side tasks count all the
    // player's progress, with no starting point.
    condition.set_current_state(std::min<int64_t>(goal.count(), progressOf(player, goal)));
    condition.set_final_state(goal.count());
  }
}

// A daily task counts from the moment it was taken.
void describeDaily(Player& player, const Daily& daily, proto::SingleTask& task) {
  const auto& row = AllConfig::task().at(daily.task());
  task.set_id(daily.id());
  task.set_config_id(daily.task());
  for (const auto& goal : row.goal()) {
    auto& condition = *task.add_condition();
    // Taken at a progress of 40 and now at 47, a goal of 5 has 7 done and shows 5. The clamp also
    // keeps progress that fell below the baseline at 0. A forced task counts as done whatever the
    // deeds say.
    const int64_t done = daily.forced() ? goal.count() : progressOf(player, goal) - daily.baseline();
    condition.set_current_state(std::clamp<int64_t>(done, 0, goal.count()));
    condition.set_final_state(goal.count());
  }
}

// A task without conditions counts as complete, as all_of holds for an empty list.
bool isComplete(const proto::SingleTask& task) {
  return std::ranges::all_of(task.condition(),
                             [](const auto& c) { return c.current_state() >= c.final_state(); });
}

// The pointer leads into the stored board, so changes through it last; deal rebuilds the board,
// and a pointer must not be used across it.
Daily* findDaily(Player& player, int id) {
  for (auto& daily : *tasksOf(player).mutable_board()) {
    if (daily.id() == id) return &daily;
  }
  return nullptr;
}

// Goes through describeDaily, so a claim is judged by the same figures that the client sees.
bool isDailyComplete(Player& player, const Daily& daily) {
  proto::SingleTask task;
  describeDaily(player, daily, task);
  return isComplete(task);
}

Rewards rewardsOf(const cfg::TaskConfig& row) {
  Rewards rewards;
  for (const auto& triple : row.bonus()) rewards.push_back(Reward::from(triple.array()));
  return rewards;
}

// The price depends on which forced finish this would be: after two, the row whose `min_count` is
// 3 is wanted. The match is exact, so without such a row there is no price and finishNow refuses.
std::optional<int> finishNowPrice(const Player& player) {
  const int next = player.daily().refresh().forcible_done_daily_task_count() + 1;
  for (const auto& row : AllConfig::cost()) {
    if (row.type() == kFinishNowCostType && row.min_count() == next && row.cost() > 0) return row.cost();
  }
  return std::nullopt;
}

}  // namespace

Tasks::Tasks(Game& game) : Feature(game) {
  handle(&Tasks::query);
  handle(&Tasks::queryDailyBoard);
  handle(&Tasks::claimMain);
  handle(&Tasks::claimSide);
  handle(&Tasks::accept);
  handle(&Tasks::drop);
  handle(&Tasks::claimDaily);
  handle(&Tasks::finishNow);
  handle(&Tasks::refreshFree);
  handle(&Tasks::refreshForGold);
}

void Tasks::refresh(Player& player) {
  const auto& finished = tasksOf(player).finished();
  auto& state = *player.state().mutable_task();
  // The old view must go first: entries are appended below, and a main task left over would keep
  // the current one from being picked.
  state.clear_main_task();
  state.clear_side_task();
  state.clear_daily_task();
  std::map<int, int> finishedByType;

  for (const auto& row : AllConfig::task()) {
    // A finished row is only counted and not offered again.
    if (contains(finished, row.task_id())) {
      ++finishedByType[row.task_type()];
    } else if (row.last_task() > 0 && !contains(finished, row.last_task())) {
      // A task stays hidden until the one it follows is finished.
      continue;
    } else if (row.task_type() == kMainTask && !state.has_main_task()) {
      // Only the first open main task in table order is shown. Unlike side tasks, it is not held
      // back by level.
      describe(player, row, *state.mutable_main_task());
    } else if (row.task_type() == kSideTask && row.min_level() <= player.level() &&
               player.level() <= row.max_level()) {
      describe(player, row, *state.add_side_task());
    }
  }
  // True when the walk found no main task to offer.
  state.set_is_finished_all_main_task(!state.has_main_task());
  state.set_finished_main_task_count(finishedByType[kMainTask]);
  state.set_finished_side_task_count(finishedByType[kSideTask]);

  auto& table = *player.state().mutable_daily_task_table();
  table.Clear();
  table.set_next_refresh_time(tasksOf(player).next_refresh_time());
  int finishedDaily = 0;
  for (const auto& daily : tasksOf(player).board()) {
    auto& meta = *table.add_meta();
    meta.set_id(daily.id());
    meta.set_daily_task(daily.task());
    meta.set_state(daily.state());
    // The table lists the whole board, but only accepted tasks are shown with their conditions.
    if (daily.state() == Meta::Accept) describeDaily(player, daily, *state.add_daily_task());
    if (daily.state() == Meta::Finished) ++finishedDaily;
  }
  // Counts what is still on the board, so it starts again from 0 after a deal.
  state.set_finished_daily_task_count(finishedDaily);
}

void Tasks::claimDoneMainTasks(Player& player) {
  // Each pass marks the current main task as finished, which may open the next, and refresh then
  // finds that one. It ends at the first incomplete task or when none is left. No rewards are
  // granted on this path.
  for (refresh(player);
       player.state().task().has_main_task() && isComplete(player.state().task().main_task());
       refresh(player))
    tasksOf(player).add_finished(player.state().task().main_task().config_id());
}

void Tasks::onNewDay(Player& player) { deal(player); }

// Tasks in progress stay on the board; the others make way for a new hand from the player's band.
void Tasks::deal(Player& player) {
  auto& tasks = tasksOf(player);
  // Copies, because clearing the board below destroys the originals.
  std::vector<Daily> kept;
  for (const auto& daily : tasks.board()) {
    if (daily.state() == Meta::Accept) kept.push_back(daily);
  }
  std::vector<int> pool;
  for (const auto& row : AllConfig::task()) {
    if (row.task_type() == kDailyTask && row.min_level() <= player.level() &&
        player.level() <= row.max_level())
      pool.push_back(row.task_id());
  }
  tasks.clear_board();
  for (const auto& daily : kept) *tasks.add_board() = daily;
  // Stops early when the player's band has too few tasks, which leaves a shorter board. If the
  // kept tasks already fill it, nothing is drawn.
  while (tasks.board_size() < kBoardSize && !pool.empty()) {
    const auto chosen = pool.begin() + game.dice().between(0, std::ssize(pool) - 1);
    auto& daily = *tasks.add_board();
    // Ids count on from the last one and are not reused, so a request with an id from an earlier
    // board cannot hit a different task.
    daily.set_id(tasks.last_id() + 1);
    tasks.set_last_id(daily.id());
    daily.set_task(*chosen);
    daily.set_state(Meta::Show);
    // Taken out of the pool, so one hand does not draw the same task twice.
    pool.erase(chosen);
  }
  // Every deal restarts the wait for a free one, be it for a new day, free or paid.
  tasks.set_next_refresh_time(now() + kFreeRefreshSeconds);
  // Brings the view up to date, so the refresh handlers can copy the table into their reply
  // straight away.
  refresh(player);
}

void Tasks::query(Request& request, const proto::AskForTaskState&) {
  refresh(request.player);
  request.reply(request.player.state().task());
}

void Tasks::queryDailyBoard(Request& request, const proto::AskForDailyTaskTable&) {
  refresh(request.player);
  proto::AskForDailyTaskTableResult reply;
  reply.set_state(reply.Ok);
  *reply.mutable_table() = request.player.state().daily_task_table();
  request.reply(reply);
}

void Tasks::claimMain(Request& request, const proto::AskForMainTaskAward&) {
  using Reply = proto::AskForMainTaskAwardResult;
  Player& player = request.player;
  // Deeds may have moved since the view was last built.
  refresh(player);
  const auto& state = player.state().task();
  if (!state.has_main_task()) return request.replyWith<Reply>(Reply::NoSuchTask);
  if (!isComplete(state.main_task())) return request.replyWith<Reply>(Reply::NeedCondition);
  // Copied out, because `state` refers to the view that the refresh below rebuilds with the next
  // task.
  const int taskId = state.main_task().config_id();
  tasksOf(player).add_finished(taskId);
  player.treasury().grant(rewardsOf(AllConfig::task().at(taskId)));
  refresh(player);
  request.replyWith<Reply>(Reply::Ok);
}

void Tasks::claimSide(Request& request, const proto::AskForSideTaskAward& message) {
  using Reply = proto::AskForSideTaskAwardResult;
  Player& player = request.player;
  refresh(player);
  const auto& sides = player.state().task().side_task();
  // Looking in the view rather than the configuration admits only side tasks that are open now:
  // unfinished, within the level band and with their predecessor done.
  const auto side = std::ranges::find(sides, message.id(), &proto::SingleTask::config_id);
  if (side == sides.end()) return request.replyWith<Reply>(Reply::NoSuchTask);
  if (!isComplete(*side)) return request.replyWith<Reply>(Reply::NeedCondition);
  // From here on the task is left out of the view, so a second claim finds nothing.
  tasksOf(player).add_finished(message.id());
  player.treasury().grant(rewardsOf(AllConfig::task().at(message.id())));
  refresh(player);
  request.replyWith<Reply>(Reply::Ok);
}

void Tasks::accept(Request& request, const proto::ReceiveDailyTask& message) {
  using Reply = proto::ReceiveDailyTaskResult;
  Player& player = request.player;
  Daily* daily = findDaily(player, message.id());
  if (!daily) return request.replyWith<Reply>(Reply::NoSuchTask);
  switch (daily->state()) {
    case Meta::Drop: return request.replyWith<Reply>(Reply::IsDropedTaskId);
    case Meta::Finished: return request.replyWith<Reply>(Reply::IsFinishedTaskId);
    case Meta::Accept: return request.replyWith<Reply>(Reply::IsAcceptTaskId);
    // Only a task that is still on offer goes on; the other states each have an answer of their
    // own.
    default: break;
  }
  const auto& board = tasksOf(player).board();
  const auto inProgress = std::ranges::count(board, Meta::Accept, &Daily::state);
  // Two limits apply: how many tasks run at once, and below, how many are taken in a day.
  if (inProgress >= kMostInProgress) return request.replyWith<Reply>(Reply::TaskIsFull);
  auto& today = player.today();
  if (today.current_receive_daily_task_count() >= kMostTakenADay)
    return request.replyWith<Reply>(Reply::HasNoRightToday);

  daily->set_state(Meta::Accept);
  // What was done before now must not count, so describeDaily subtracts this figure. The row needs
  // at least one goal.
  daily->set_baseline(progressOf(player, AllConfig::task().at(daily->task()).goal(0)));
  // Counted on taking, and drop does not give it back.
  today.set_current_receive_daily_task_count(today.current_receive_daily_task_count() + 1);
  refresh(player);
  request.replyWith<Reply>(Reply::Ok);
}

void Tasks::drop(Request& request, const proto::DropDailyTask& message) {
  using Reply = proto::DropDailyTaskResult;
  Daily* daily = findDaily(request.player, message.id());
  if (!daily || daily->state() != Meta::Accept) return request.replyWith<Reply>(Reply::NoSuchTask);
  // The entry stays on the board until the next deal, so it cannot be accepted again and its place
  // is not refilled before then.
  daily->set_state(Meta::Drop);
  refresh(request.player);
  request.replyWith<Reply>(Reply::Ok);
}

void Tasks::claimDaily(Request& request, const proto::AskForDailyTaskReward& message) {
  using Reply = proto::AskForDailyTaskRewardResult;
  Player& player = request.player;
  Daily* daily = findDaily(player, message.id());
  if (!daily || daily->state() != Meta::Accept) return request.replyWith<Reply>(Reply::NoSuchTask);
  if (!isDailyComplete(player, *daily)) return request.replyWith<Reply>(Reply::NeedCondition);
  // Leaving Accept makes a second claim answer NoSuchTask and frees a place among the tasks in
  // progress.
  daily->set_state(Meta::Finished);
  player.treasury().grant(rewardsOf(AllConfig::task().at(daily->task())));
  player.deeds().add(cfg::FINISH_DAILY_TASK);
  refresh(player);
  request.replyWith<Reply>(Reply::Ok);
}

void Tasks::finishNow(Request& request, const proto::ReqForcibleDoneDailyTask& message) {
  using Reply = proto::ReqForcibleDoneDailyTaskResult;
  Player& player = request.player;
  Daily* daily = findDaily(player, message.task_id());
  // A task that is already complete is refused, so no gold goes on what claimDaily would pay
  // anyway.
  if (!daily || daily->state() != Meta::Accept || isDailyComplete(player, *daily))
    return request.replyWith<Reply>(Reply::no_such_task);
  const auto price = finishNowPrice(player);
  // Without a price the spending is not tried, and both cases get the same answer.
  if (!price || !player.treasury().spend(Reward::gold(*price)))
    return request.replyWith<Reply>(Reply::money_limit);
  // Only makes the task complete; its reward still has to be fetched through claimDaily.
  daily->set_forced(true);
  auto& today = player.today();
  today.set_forcible_done_daily_task_count(today.forcible_done_daily_task_count() + 1);
  refresh(player);
  request.replyWith<Reply>(Reply::success);
}

void Tasks::refreshFree(Request& request, const proto::RefreshFreeDailyTaskTable&) {
  using Reply = proto::RefreshFreeDailyTaskTableResult;
  Player& player = request.player;
  Reply reply;
  // The reply to an early request carries no table.
  if (now() < tasksOf(player).next_refresh_time()) {
    reply.set_state(Reply::NeedTime);
  } else {
    deal(player);
    player.deeds().add(cfg::REFRESH_DAILY_BOARD);
    reply.set_state(Reply::Ok);
    *reply.mutable_table() = player.state().daily_task_table();
  }
  request.reply(reply);
}

void Tasks::refreshForGold(Request& request, const proto::RefreshMoneyDailyTaskTable&) {
  using Reply = proto::RefreshMoneyDailyTaskTableResult;
  Player& player = request.player;
  Reply reply;
  // The waiting time is not looked at here. Since deal sets it anew, a paid refresh also puts off
  // the next free one by the full wait.
  if (!player.treasury().spend(Reward::gold(kRefreshPrice))) {
    reply.set_state(Reply::NeedMoney);
  } else {
    deal(player);
    player.deeds().add(cfg::REFRESH_DAILY_BOARD);
    reply.set_state(Reply::Ok);
    *reply.mutable_table() = player.state().daily_task_table();
  }
  request.reply(reply);
}

}  // namespace standin
