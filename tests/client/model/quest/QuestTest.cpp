/*
 * Follows the Quest singleton through its exchange with the server: a refresh asks for the task
 * states, the reply may lead to a request for the daily board, and the two are merged into one
 * list. Claims, refusals and paid actions are then checked by what they send, show and apply. The
 * fixture is both the view that gets redrawn and the presenter of the award popup, so redraws and
 * popups can be counted. The small task table set up in the constructor is shared, and its chain
 * from 11 to 13 matters for order and completion.
 */
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/quest/Quest.h"
#include "config/player.pb.h"
#include "config/quest.pb.h"
#include "protocol/quest.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kMet[] = " condition { current_state: 1 final_state: 1 } ";
constexpr char kUnmet[] = " condition { current_state: 0 final_state: 1 } ";

// The id tells apart two daily tasks with the same config_id. It defaults to 0 for tests where
// just the config_id counts.
std::string record(const std::string& field, int taskId, const std::string& conditions, int id = 0) {
  return fmt::format("{} {{ id: {} config_id: {} {} }} ", field, id, taskId, conditions);
}

std::vector<int> idsOf(const Quest::TaskList& tasks) {
  std::vector<int> ids;
  for (const auto& task : tasks) ids.push_back(task->getTaskId());
  return ids;
}

// The base Owner lets the model hold a weak handle that becomes null when the popup is destroyed.
struct Popup : base::Owner, MainTaskAwardPopup {
  bool isShown = true;
  void dismiss() override { isShown = false; }
};

class QuestModel : public support::ModelTest, public QuestListener, public MainTaskAwardPresenter {
protected:
  // The table is emptied first, so that no real task can take part in a chain or a sorting.
  QuestModel() {
    clearTable<cfg::TaskConfig>();
    putRow<cfg::TaskConfig>("task_id: 11 task_type: 1");
    putRow<cfg::TaskConfig>("task_id: 12 task_type: 1 last_task: 11");
    putRow<cfg::TaskConfig>("task_id: 13 task_type: 1 last_task: 12");
    putRow<cfg::TaskConfig>("task_id: 2 task_type: 2");
    putRow<cfg::TaskConfig>("task_id: 3 task_type: 2");
    putRow<cfg::TaskConfig>("task_id: 4 task_type: 2");
    // The bonuses read as 20 experience, 300 coins, and two entries for an item and a card, of
    // which getDropItemDatas reports one.
    putRow<cfg::TaskConfig>(R"(task_id: 31 task_type: 3 name: "巡城" bonus { array: [1, 0, 20] }
        bonus { array: [4, 0, 300] } bonus { array: [6, 21701001, 2] } bonus { array: [8, 12050201, 1] })");
    putRow<cfg::TaskConfig>("task_id: 32 task_type: 3");
    logIn();
    // Task requests are held back until the initial sync is marked complete. Whatever the set-up
    // has sent is then discarded, so that tests count from zero.
    gameData().setInitSysComplete(true);
    takeSent<proto::AskForTaskState>();
    quest().setQuestView(this);
    quest().setMainTaskAwardPresenter(this);
  }

  static Quest& quest() { return Quest::Instance(); }
  void updateView() override { ++redraws; }
  // The vector owns the popup as a scene would, and the model gets just the weak handle. Clearing
  // the vector therefore plays a scene that was torn down.
  base::Weak<MainTaskAwardPopup> showMainTaskAward(std::shared_ptr<const Task>) override {
    return popups.emplace_back(std::make_unique<Popup>()).get();
  }
  void receiveBoard(int64_t nextRefresh, const std::string& metas = {}) {
    receive<proto::AskForDailyTaskTableResult>(
        fmt::format("state: Ok table {{ next_refresh_time: {} {} }}", nextRefresh, metas));
  }
  // The coin figure is the new total. Against the starting 100000, coins(1) would be a visible
  // loss if a refused reply were applied.
  std::string coins(int amount) {
    return fmt::format("client_sync {{ common {{ {} }} }}", common(fmt::format("coin: {}", amount)));
  }

  int redraws = 0;
  std::vector<std::unique_ptr<Popup>> popups;
};

TEST_F(QuestModel, TheRefreshAsksForTasksThenForTheBoardAndMergesIt) {
  navigator.current = ControllerType::QUEST_CONTROLLER;
  quest().reFreshTaskState();
  EXPECT_EQ(takeSent<proto::AskForTaskState>().size(), 1);
  // The answer to the first request sets off the second, and the loading sign stays until the
  // board has arrived.
  receive<proto::TaskState>(record("daily_task", 32, kUnmet, 8) + record("daily_task", 32, kMet, 9));
  EXPECT_EQ(takeSent<proto::AskForDailyTaskTable>().size(), 1);
  EXPECT_TRUE(prompts.isLoading);

  receiveBoard(77, "meta { id: 7 daily_task: 31 state: Show } meta { id: 8 daily_task: 32 state: Accept }");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(redraws, 1);
  const auto& board = quest().getDailyTasks();
  // The merge goes by id: 8 is known and takes the state Accept, 9 is not on the board and keeps
  // None, and 7 exists just on the board and is appended.
  ASSERT_THAT(idsOf(board), ElementsAre(32, 32, 31));
  EXPECT_EQ(board[0]->getTaskState(), DailyTaskState::Accept);
  EXPECT_EQ(board[0]->getProgressStr(), "   (0/1)");
  EXPECT_EQ(board[1]->getTaskState(), DailyTaskState::None);
  // Task 31 has no conditions, so checkFinished holds at once. It is still merely on Show, so it
  // does not count as complete.
  EXPECT_TRUE(board[2]->checkFinished());
  EXPECT_FALSE(board[2]->isComplete());
  EXPECT_EQ(std::tuple(board[2]->getExp(), board[2]->getCoin(), board[2]->getMoney()),
            std::tuple(20, 300, 0));
  EXPECT_EQ(board[2]->getDropItemDatas().size(), 1);

  // While the initial sync is unfinished, a refresh sends nothing.
  gameData().setInitSysComplete(false);
  quest().reFreshTaskState();
  EXPECT_THAT(takeSent<proto::AskForTaskState>(), IsEmpty());
}

TEST_F(QuestModel, FinishedTasksLeadTheListThenMainBeforeSide) {
  receive<proto::TaskState>(record("main_task", 12, kUnmet) + record("side_task", 3, kUnmet) +
                            record("side_task", 2, kUnmet) + record("side_task", 4, kMet));
  // Side task 4 is finished and goes ahead of the main task. The unfinished side tasks follow by
  // task id, although 3 was received before 2.
  EXPECT_THAT(idsOf(quest().getNormalTasks()), ElementsAre(4, 12, 2, 3));
  EXPECT_TRUE(quest().hasNewAward().normal);
}

TEST_F(QuestModel, ProgressShowsTheFirstUnmetConditionOrTheLast) {
  // The first condition is met with 5 of 3, so the second decides. With 1 it is the first unmet
  // one and shows 1/4; with 9 both are met, and the last is shown capped at 4/4.
  const auto taskWith = [](int second) {
    return Task(support::parse<proto::SingleTask>(fmt::format(
        "condition {{ current_state: 5 final_state: 3 }} condition {{ current_state: {} final_state: 4 }}",
        second)));
  };
  EXPECT_FALSE(taskWith(1).checkFinished());
  EXPECT_EQ(taskWith(1).getProgressStr(), "   (1/4)");
  EXPECT_TRUE(taskWith(9).isComplete());
  EXPECT_EQ(taskWith(9).getProgressStr(), "   (4/4)");
}

TEST_F(QuestModel, ATaskIsDoneOnlyOnceTheChainHasMovedPastIt) {
  const auto done = [] {
    std::vector<int> ids;
    for (const int id : {2, 11, 12, 13}) {
      if (quest().checkTaskIsFinishById(id)) ids.push_back(id);
    }
    return ids;
  };
  EXPECT_THAT(done(), IsEmpty());
  // Walking back from 13 through last_task reaches 12 and 11. Task 13 itself is not done, although
  // its condition is met, since it is still the current one.
  receive<proto::TaskState>(record("main_task", 13, kMet));
  EXPECT_THAT(done(), ElementsAre(11, 12));
  // Task 999 has no row and so no chain to walk back along.
  receive<proto::TaskState>(record("main_task", 999, kMet));
  EXPECT_THAT(done(), IsEmpty());
  // The flag settles the question for any id, even side task 2. It also stops the award popup,
  // although 13 is sent as complete.
  receive<proto::TaskState>("is_finished_all_main_task: true " + record("main_task", 13, kMet));
  EXPECT_THAT(done(), ElementsAre(2, 11, 12, 13));
  EXPECT_FALSE(quest().alertMainTaskAwardPop());
}

TEST_F(QuestModel, TheDailyDotNeedsAClaimOrAFreeRefresh) {
  // The free refresh is still one second away and there is nothing to claim, so there is no dot.
  // At kStartTime itself the refresh is due.
  receiveBoard(kStartTime + 1);
  EXPECT_FALSE(quest().hasNewAward().any);
  receiveBoard(kStartTime);
  // The daily count limits the free refresh: 9 still leaves room, 10 does not.
  quest().setDailyTaskTimes(9);
  EXPECT_TRUE(quest().hasNewAward().daily);
  quest().setDailyTaskTimes(10);
  EXPECT_FALSE(quest().hasNewAward().daily);
  // With the count still at 10 the dot comes from the claim alone: an accepted task without
  // conditions is ready at once.
  receiveBoard(kStartTime, "meta { id: 7 daily_task: 31 state: Accept }");
  EXPECT_TRUE(quest().hasNewAward().any);
  // The player's level has a say too: at level 1 the same claim raises no dot.
  sync("common {" + common("level: 1") + "}");
  EXPECT_FALSE(quest().hasNewAward().any);
}

TEST_F(QuestModel, EachTypeIsClaimedByItsOwnRequestAndATaskWithoutARowByNone) {
  receive<proto::TaskState>(record("main_task", 11, kMet) + record("side_task", 2, kMet, 50) +
                            record("side_task", 999, kMet) + record("daily_task", 31, kMet, 7));
  ASSERT_THAT(idsOf(quest().getNormalTasks()), ElementsAre(999, 11, 2));
  // Cleared by hand, so that the next check shows whether claiming task 999 turned it on. Without
  // a row its type is unknown, and no request goes out.
  prompts.isLoading = false;
  quest().askForTaskAward(*quest().getNormalTasks()[0]);
  EXPECT_FALSE(prompts.isLoading);

  for (const auto& task : quest().getNormalTasks()) quest().askForTaskAward(*task);
  quest().askForTaskAward(*quest().getDailyTasks()[0]);
  EXPECT_TRUE(prompts.isLoading);
  EXPECT_EQ(takeSent<proto::AskForMainTaskAward>().size(), 1);
  // A side task is claimed by its task id, 2, not by its record id, 50. A daily task is the
  // reverse: by its record id, 7, not by 31.
  EXPECT_EQ(takeSent<proto::AskForSideTaskAward>().at(0).id(), 2);
  EXPECT_EQ(takeSent<proto::AskForDailyTaskReward>().at(0).id(), 7);
}

TEST_F(QuestModel, TheMainAwardIsShownAppliedAndFollowedByTheGuideAndARefresh) {
  // The shown gain of 500 has to be worked out against the old total, before the sync raises it to
  // 100500.
  receive<proto::AskForMainTaskAwardResult>("state: Ok " + coins(100500));
  ASSERT_EQ(prompts.gains.size(), 1);
  EXPECT_EQ(prompts.gains[0].count, 500);
  EXPECT_EQ(player().getCoin(), 100500);
  EXPECT_EQ(prompts.guideRuns, 1);
  EXPECT_EQ(takeSent<proto::AskForTaskState>().size(), 1);
}

// A claim's gains float once and its items are added once, though the model applies the sync itself; the
// screens that listen find them in the bag already.
TEST_F(QuestModel, AClaimIsAppliedOnceBeforeItsListenersHear) {
  std::vector<int> heard;
  const auto countHeld = [] {
    const auto props = package().getPropsByConfigId(20801002);
    return props ? props->getCount() : 0;
  };
  // Two listeners of the same owner are both called, in the order they were connected. The first
  // reads the bag while it is being called: 3 means the items were already there, and a higher
  // number would mean they were added twice.
  quest().sideAwardClaimed().connect(this, [&](const auto&) { heard.push_back(countHeld()); });
  quest().sideAwardClaimed().connect(this, [&](const auto&) { heard.push_back(-1); });
  receive<proto::AskForSideTaskAwardResult>(
      "state: Ok client_sync { item { action: Add object { id: 1 type_id: 20801002 count: 3 } } }");
  EXPECT_EQ(prompts.gains.size(), 1);
  EXPECT_THAT(heard, ElementsAre(3, -1));
  EXPECT_EQ(countHeld(), 3);
  EXPECT_FALSE(prompts.isLoading);
}

TEST_F(QuestModel, TheAwardPopupIsOfferedUntilClaimedButNotAtHomeOrInBattle) {
  const auto complete = record("main_task", 11, kMet);
  // On these three screens a completed main task must not bring up the popup by itself.
  for (const auto screen : {ControllerType::HOME_CONTROLLER, ControllerType::REGIST_CONTROLLER,
                            ControllerType::BATTLE_CONTROLLER}) {
    navigator.current = screen;
    receive<proto::TaskState>(complete);
  }
  EXPECT_THAT(popups, IsEmpty());

  navigator.current = ControllerType::BAG_CONTROLLER;
  // The repeated state replaces the popup: the old one is dismissed and a new one shown, so two
  // never stand open together.
  receive<proto::TaskState>(complete);
  receive<proto::TaskState>(complete);
  ASSERT_EQ(popups.size(), 2);
  EXPECT_FALSE(popups[0]->isShown);
  EXPECT_TRUE(popups[1]->isShown);
  // Even a refused claim closes the popup.
  receive<proto::AskForMainTaskAwardResult>("state: NeedCondition");
  EXPECT_FALSE(popups[1]->isShown);

  navigator.current = ControllerType::HOME_CONTROLLER;
  // A direct call works at home too, where the automatic offer is held back. After the scene is
  // emptied the weak handle is null, and the popup can be offered again.
  EXPECT_TRUE(quest().alertMainTaskAwardPop());
  popups.clear();  // Somebody has emptied the scene.
  EXPECT_EQ(quest().getGlobalMainTaskAwardPopView(), nullptr);
  EXPECT_TRUE(quest().alertMainTaskAwardPop());
}

TEST_F(QuestModel, RefusalsAreWordedAndChangeNothing) {
  // Each refusal carries coins(1), so the unchanged 100000 at the end proves that none of them was
  // applied.
  for (const std::string word : {"HasNoRightToday", "TaskIsFull", "IsDropedTaskId", "IsFinishedTaskId",
                                 "IsAcceptTaskId", "NoSuchTask", "UNKNOWN"})
    receive<proto::ReceiveDailyTaskResult>("state: " + word + " " + coins(1));
  for (const std::string word : {"NeedCondition", "NoSuchTask", "UNKNOWN"})
    receive<proto::AskForDailyTaskRewardResult>("state: " + word + " " + coins(1));
  receive<proto::ReqForcibleDoneDailyTaskResult>("result: money_limit " + coins(1));
  // There is no state here, and that counts as a refusal: the next refresh time stays 0. Neither
  // this reply, the refused drop, nor the unknown reward state raises a toast.
  receive<proto::RefreshMoneyDailyTaskTableResult>("table { next_refresh_time: 5 } " + coins(1));
  receive<proto::DropDailyTaskResult>("state: NoSuchTask");

  EXPECT_THAT(prompts.toasts,
              ElementsAre(_tr("has_no_daily_task_today"), _tr("task_is_full"), _tr("task_is_droped"),
                          _tr("task_is_finished"), _tr("task_is_accepted"), _tr("NoSuchTask"),
                          _tr("system error"), _tr("get_award_faild_need_condition"),
                          _tr("get_award_faild_no_such_task"), _tr("not enough money")));
  EXPECT_EQ(player().getCoin(), 100000);
  EXPECT_EQ(quest().getNextFreshTime(), 0);
  EXPECT_THAT(takeSent<proto::AskForTaskState>(), IsEmpty());
}

TEST_F(QuestModel, EveryGrantedBoardRequestBringsTheBoardUpToDate) {
  // The free, paid and VIP refreshes each bring a new board, so each one gives a toast and a
  // redraw, and the time of the last is kept.
  receive<proto::RefreshFreeDailyTaskTableResult>("state: Ok table { next_refresh_time: 1 }");
  receive<proto::RefreshMoneyDailyTaskTableResult>("state: Ok table { next_refresh_time: 2 } " + coins(1));
  receive<proto::VipFreeRefreshDailyTaskTableResult>("state: Ok table { next_refresh_time: 3 } " + coins(2));
  EXPECT_EQ(prompts.toasts, std::vector(3, _tr("daily_task_refreshed")));
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(quest().getNextFreshTime(), 3);
  // Drops the requests made so far, so that the three counted below belong to the three replies
  // that follow.
  takeSent<proto::AskForTaskState>();

  receive<proto::ReceiveDailyTaskResult>("state: Ok client_sync {}");
  receive<proto::DropDailyTaskResult>("state: Ok");
  receive<proto::ReqForcibleDoneDailyTaskResult>("result: success " + coins(3));
  EXPECT_EQ(takeSent<proto::AskForTaskState>().size(), 3);
  EXPECT_EQ(player().getCoin(), 3);
}

TEST_F(QuestModel, FinishingNowIsPricedByAnExactCount) {
  // The price is that of the next purchase. With none bought, count 1 matches the min_count of row
  // 1 and costs 15.
  clearTable<cfg::CostConfig>();
  putRow<cfg::CostConfig>("id: 1 type: 14 min_count: 1 max_count: 2 cost: 15");
  putRow<cfg::CostConfig>("id: 2 type: 13 min_count: 2 max_count: 2 cost: 15");
  putRow<cfg::CostConfig>("id: 3 type: 14 min_count: 3 max_count: 3 cost: 0");
  EXPECT_EQ(quest().getForcibleDonePrice(), 15);
  // After one purchase count 2 has no price: it lies inside row 1's range but is not its
  // min_count, and row 2 has another type. After two, row 3 matches, but a cost of 0 is not a
  // price.
  for (const int bought : {1, 2}) {
    quest().setForcibleDoneDailyTaskCount(bought);
    EXPECT_EQ(quest().getForcibleDonePrice(), std::nullopt);
  }
}

}  // namespace
}  // namespace client
