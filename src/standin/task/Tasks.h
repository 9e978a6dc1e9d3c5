#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The main task, the side tasks on offer with their progress, and the daily board: a hand of tasks dealt
// from the player's band, at most three in progress and ten taken a day, dealt anew for free when its time
// has run out or at once for gold.
class Tasks : public Feature {
public:
  static constexpr int kBoardSize = 5;
  static constexpr int kMostInProgress = 3;
  static constexpr int kMostTakenADay = 10;
  static constexpr int kRefreshPrice = 10;
  static constexpr int64_t kFreeRefreshSeconds = 4 * 3600;

  explicit Tasks(Game& game);

  // Brings `state().task()` and `state().daily_task_table()` up to date.
  static void refresh(Player& player);
  // Marks the main tasks that are done as claimed, without their rewards, as for a player who has followed
  // the chain all along.
  static void claimDoneMainTasks(Player& player);

  void onCreate(Player& player) override { deal(player); }
  void onLogin(Player& player) override { refresh(player); }
  void onNewDay(Player& player) override;

private:
  void deal(Player& player);

  void query(Request& request, const proto::AskForTaskState&);
  void queryDailyBoard(Request& request, const proto::AskForDailyTaskTable&);
  void claimMain(Request& request, const proto::AskForMainTaskAward&);
  void claimSide(Request& request, const proto::AskForSideTaskAward& message);
  void accept(Request& request, const proto::ReceiveDailyTask& message);
  void drop(Request& request, const proto::DropDailyTask& message);
  void claimDaily(Request& request, const proto::AskForDailyTaskReward& message);
  void finishNow(Request& request, const proto::ReqForcibleDoneDailyTask& message);
  void refreshFree(Request& request, const proto::RefreshFreeDailyTaskTable&);
  void refreshForGold(Request& request, const proto::RefreshMoneyDailyTaskTable&);
};

}  // namespace standin
