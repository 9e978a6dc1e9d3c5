#include <gmock/gmock.h>

#include "config/quest.pb.h"
#include "protocol/quest.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "standin/tasks.pb.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Meta = proto::DailyTaskMeta;

constexpr int kFirstMainTask = 10101;

// Reads the stage from the task's first goal, so the fixture's player follows the config if that
// goal moves.
int firstMainStage() { return AllConfig::task().at(kFirstMainTask).goal(0).stage(); }

// Members are built in the order they are declared, and the client takes the host, so the host
// must stay above it. The finished list is emptied so that the count after one claim is exactly 1.
struct StandinTasks : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{
      host, players::fresh().atLevel(20).passedUpTo(firstMainStage()).with([](standin::Player& player) {
        player.part<Trelvonic::Record::Tasks>().clear_finished();
      })};

  // Asks the host again at each call, so a test that compares two moments must keep the earlier
  // table in a variable.
  proto::DailyTaskTable board() {
    return client.ask<proto::AskForDailyTaskTable, proto::AskForDailyTaskTableResult>().table();
  }
  proto::TaskState tasks() { return client.ask<proto::AskForTaskState, proto::TaskState>(); }
  int idAt(int place) { return board().meta(place).id(); }
  std::string idText(int id) { return "id: " + std::to_string(id); }
  int64_t gold() const { return client.player().common().money(); }
};

TEST_F(StandinTasks, TheMainTaskPaysOnceAndTheChainMovesOn) {
  ASSERT_EQ(tasks().main_task().config_id(), kFirstMainTask);
  const int64_t coins = client.player().common().coin();
  const auto paid = client.ask<proto::AskForMainTaskAward, proto::AskForMainTaskAwardResult>();
  EXPECT_EQ(paid.state(), paid.Ok);
  EXPECT_GT(client.player().common().coin(), coins);
  EXPECT_TRUE(paid.has_client_sync());

  const auto next = tasks();
  // The successor is the row whose last_task names the first task, which spares the test a second
  // fixed id.
  EXPECT_EQ(
      next.main_task().config_id(),
      AllConfig::task().findIf([](const auto& row) { return row.last_task() == kFirstMainTask; })->task_id());
  EXPECT_EQ(next.finished_main_task_count(), 1);
  // The next one asks for a stage not yet won.
  const auto refused = client.ask<proto::AskForMainTaskAward, proto::AskForMainTaskAwardResult>();
  EXPECT_EQ(refused.state(), refused.NeedCondition);
}

TEST_F(StandinTasks, TheBoardDealsFiveAndTakesThreeAtATime) {
  const auto dealt = board();
  ASSERT_EQ(dealt.meta_size(), 5);
  EXPECT_GT(dealt.next_refresh_time(), 0);
  using Reply = proto::ReceiveDailyTaskResult;
  // The extra parentheses around the request keep the comma between its template arguments from
  // splitting the macro's own arguments.
  for (int place = 0; place < 3; ++place)
    EXPECT_EQ((client.ask<proto::ReceiveDailyTask, Reply>(idText(dealt.meta(place).id())).state()),
              Reply::Ok);
  // These rows need the three tasks just taken: the first is already held, the fourth finds no
  // free place, and 9999 is not on the board.
  const struct {
    int id;
    Reply::State word;
  } cases[] = {
      {dealt.meta(0).id(), Reply::IsAcceptTaskId},
      {dealt.meta(3).id(), Reply::TaskIsFull},
      {9999, Reply::NoSuchTask},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((client.ask<proto::ReceiveDailyTask, Reply>(idText(c.id)).state()), c.word) << c.id;
  }
  // Still 3, because the three refused requests above must not count as received.
  EXPECT_EQ(client.player().daily().refresh().current_receive_daily_task_count(), 3);
  EXPECT_EQ(tasks().daily_task_size(), 3);

  // Giving one up frees its place, and it cannot be taken again.
  const int dropped = dealt.meta(0).id();
  EXPECT_EQ((client.ask<proto::DropDailyTask, proto::DropDailyTaskResult>(idText(dropped)).state()),
            proto::DropDailyTaskResult::Ok);
  // A place is free by now, so this refusal comes from the drop itself. The fourth task, refused
  // as one too many above, then fits.
  EXPECT_EQ((client.ask<proto::ReceiveDailyTask, Reply>(idText(dropped)).state()), Reply::IsDropedTaskId);
  EXPECT_EQ((client.ask<proto::ReceiveDailyTask, Reply>(idText(dealt.meta(3).id())).state()), Reply::Ok);
}

TEST_F(StandinTasks, ADailyTaskIsClaimedOnlyWhenDoneAndFinishingItNowCostsGold) {
  const int id = idAt(0);
  ASSERT_EQ((client.ask<proto::ReceiveDailyTask, proto::ReceiveDailyTaskResult>(idText(id)).state()),
            proto::ReceiveDailyTaskResult::Ok);
  using Claim = proto::AskForDailyTaskRewardResult;
  using Finish = proto::ReqForcibleDoneDailyTaskResult;
  EXPECT_EQ((client.ask<proto::AskForDailyTaskReward, Claim>(idText(id)).state()), Claim::NeedCondition);

  client.edit([](standin::Player& player) { player.common().set_money(0); });
  EXPECT_EQ((client.ask<proto::ReqForcibleDoneDailyTask, Finish>("task_id: " + std::to_string(id)).result()),
            Finish::money_limit);
  client.edit([](standin::Player& player) { player.common().set_money(100); });
  EXPECT_EQ((client.ask<proto::ReqForcibleDoneDailyTask, Finish>("task_id: " + std::to_string(id)).result()),
            Finish::success);
  // 100 - 15 leaves 85, so the refused attempt with no gold charged nothing later either.
  EXPECT_EQ(gold(), 100 - 15);  // The first finish of the day costs 15.
  EXPECT_EQ(client.player().daily().refresh().forcible_done_daily_task_count(), 1);

  EXPECT_EQ((client.ask<proto::AskForDailyTaskReward, Claim>(idText(id)).state()), Claim::Ok);
  EXPECT_EQ(board().meta(0).state(), Meta::Finished);
  // The first claim turned the task to Finished, and a second claim no longer finds it.
  EXPECT_EQ((client.ask<proto::AskForDailyTaskReward, Claim>(idText(id)).state()), Claim::NoSuchTask);
}

TEST_F(StandinTasks, RefreshingIsFreeOnlyOnceTheTimeHasRunOutAndOtherwiseCostsTen) {
  const auto before = board();
  const auto free = client.ask<proto::RefreshFreeDailyTaskTable, proto::RefreshFreeDailyTaskTableResult>();
  EXPECT_EQ(free.state(), free.NeedTime);

  // One short of the price of 10: the refusal must leave the 9 untouched.
  client.edit([](standin::Player& player) { player.common().set_money(9); });
  using Paid = proto::RefreshMoneyDailyTaskTableResult;
  EXPECT_EQ((client.ask<proto::RefreshMoneyDailyTaskTable, Paid>().state()), Paid::NeedMoney);
  EXPECT_EQ(gold(), 9);

  // Exactly the price is enough and leaves 0.
  client.edit([](standin::Player& player) { player.common().set_money(10); });
  const auto paid = client.ask<proto::RefreshMoneyDailyTaskTable, Paid>();
  EXPECT_EQ(paid.state(), Paid::Ok);
  EXPECT_EQ(gold(), 0);
  EXPECT_NE(paid.table().meta(0).id(), before.meta(0).id());

  // Past the new hand's time the free refresh deals again, and a hand in progress keeps its tasks.
  const int taken = paid.table().meta(0).id();
  ASSERT_EQ((client.ask<proto::ReceiveDailyTask, proto::ReceiveDailyTaskResult>(idText(taken)).state()),
            proto::ReceiveDailyTaskResult::Ok);
  // Skips by the difference, so the clock lands on the refresh time itself and that moment already
  // counts as run out.
  host.skip(paid.table().next_refresh_time() - host.now());
  const auto dealt = client.ask<proto::RefreshFreeDailyTaskTable, proto::RefreshFreeDailyTaskTableResult>();
  ASSERT_EQ(dealt.state(), dealt.Ok);
  EXPECT_EQ(dealt.table().meta(0).id(), taken);
  EXPECT_EQ(dealt.table().meta(0).state(), Meta::Accept);
  EXPECT_GT(dealt.table().next_refresh_time(), host.now());
}

}  // namespace
