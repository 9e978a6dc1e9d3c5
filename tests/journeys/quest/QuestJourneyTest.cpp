#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/widget/TableView.h"
#include "journeys/quest/QuestJourney.h"
#include "protocol/quest.pb.h"

namespace client {
namespace {

TEST_F(QuestJourney, AFinishedMainTaskStopsThePlayerUntilItIsClaimedAndTheNextOneFollows) {
  // The first main task's stage is won, and the game closed before its award is claimed.
  arrive(players::fresh());
  game.prepareStage(firstMainStage());
  game.fightToTheEnd();
  game.readResult();
  game.tap("btnCloseResult");
  game.waitUntil([this] { return awardPopup() != nullptr; }, 5, "the award popup");
  arriveAgain();
  openQuests();
  ASSERT_NE(awardPopup(), nullptr);
  EXPECT_EQ(awardPopup()->task().getTaskId(), kFirstMainTask);
  picture("main-award-popup");

  // Beside the claim button nothing reacts, and back does not leave the popup.
  game.tapAt({40, 900});
  EXPECT_NE(awardPopup(), nullptr);

  const int64_t coins = player().getCoin();
  game.tap(*awardPopup()->find("btnGetAward"));
  settle();
  EXPECT_EQ(awardPopup(), nullptr);
  EXPECT_GT(player().getCoin(), coins);
  EXPECT_TRUE(Quest::Instance().checkTaskIsFinishById(kFirstMainTask));
  ASSERT_TRUE(Quest::Instance().getMainTask());
  EXPECT_EQ(schema::AllConfig::task().at(Quest::Instance().getMainTask()->getTaskId()).last_task(),
            kFirstMainTask);
  picture("main-next-task");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

DailyTaskState boardState(int dailyTaskId) {
  for (const auto& task : Quest::Instance().getDailyTasks()) {
    if (task->getDailyTaskId() == dailyTaskId) return task->getTaskState();
  }
  return DailyTaskState::None;
}

int boardIdAt(int row) {
  int place = 0;
  for (const auto& task : Quest::Instance().getDailyTasks()) {
    const auto state = task->getTaskState();
    if (state == DailyTaskState::Drop || state == DailyTaskState::None) continue;
    if (place++ == row) return task->getDailyTaskId();
  }
  return 0;
}

TEST_F(QuestJourney, DailyTasksAreTakenGivenUpBoughtOffAndClaimed) {
  arrive(players::fresh().atLevel(20));
  openQuests();
  ASSERT_TRUE(game.shows("QuestDailyList"));
  picture("daily-board");
  game.tap("btnHelp");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("HelpView"));
  picture("daily-help");
  game.tapAt({320, 480});
  game.advance(0.5);

  const int first = boardIdAt(0);
  tapInRow(0, "btnAccept");
  settle();
  EXPECT_EQ(boardState(first), DailyTaskState::Accept);
  EXPECT_EQ(Quest::Instance().getDailyTaskTimes(), 1);
  picture("daily-accepted");

  // Without gold the finish-now asks nothing and sends nothing.
  const int64_t gold = player().getMoney();
  game.editPlayer([](standin::Player& player) { player.common().set_money(3); });
  settle();
  tapInTask(first, "btnMoneySkip");
  declineRecharge("daily-finish-now-without-gold");
  EXPECT_EQ(game.server.countRequests<proto::ReqForcibleDoneDailyTask>(), 0);
  game.editPlayer([gold](standin::Player& player) { player.common().set_money(gold); });
  settle();

  tapInTask(first, "btnMoneySkip");
  game.waitForText(_tr("cost%{needMoney}to_finish_task", {{"needMoney", 15}}), 1);
  picture("daily-finish-now-question");
  confirm("ok");
  EXPECT_EQ(player().getMoney(), gold - 15);
  EXPECT_TRUE(rowOf(first).find("btnGetAward")->isVisible());
  picture("daily-finished-now");

  tapInTask(first, "btnGetAward");
  settle();
  EXPECT_EQ(boardState(first), DailyTaskState::Finished);
  picture("daily-claimed");

  const int second = boardIdAt(1);
  tapInTask(second, "btnAccept");
  settle();
  tapInTask(second, "btnGiveUp");
  game.waitForText(_tr("cancel_task?"), 1);
  picture("daily-give-up-question");
  game.tapText(_tr("ok"));
  settle();
  EXPECT_EQ(boardState(second), DailyTaskState::Drop);
  picture("daily-given-up");
}

TEST_F(QuestJourney, TheBoardIsDealtAgainForTenGoldOrFreeOnceItsTimeHasRunOut) {
  arrive(players::fresh().atLevel(20));
  openQuests();
  const int first = boardIdAt(0);

  // Nine gold are not enough: the refresh is not sent.
  game.editPlayer([](standin::Player& player) { player.common().set_money(9); });
  settle();
  game.tap("btnRefresh");
  confirm("spent_to_refresh_task?");
  declineRecharge("daily-refresh-without-gold");
  EXPECT_EQ(game.server.countRequests<proto::RefreshMoneyDailyTaskTable>(), 0);

  game.editPlayer([](standin::Player& player) { player.common().set_money(50); });
  settle();
  game.tap("btnRefresh");
  game.waitForText(_tr("spent_to_refresh_task?"), 1);
  picture("daily-refresh-question");
  game.tapText(_tr("ok"));
  settle();
  EXPECT_EQ(player().getMoney(), 40);
  EXPECT_NE(boardIdAt(0), first);
  picture("daily-refreshed-for-gold");

  const int paid = boardIdAt(0);
  game.server.skip(Quest::Instance().getNextFreshTime() - game.server.now() + 1);
  // The board counts down from the time it was built with: built again, it has run out.
  game.tap("tab2");
  game.tap("tab1");
  game.advance(2.5);
  EXPECT_EQ(game.textOf("labelTime"), "00:00:00");
  picture("daily-refresh-due");
  game.tap("btnRefresh");
  settle();
  EXPECT_EQ(player().getMoney(), 40);
  EXPECT_EQ(game.server.countRequests<proto::RefreshFreeDailyTaskTable>(), 1);
  EXPECT_NE(boardIdAt(0), paid);
}

}  // namespace
}  // namespace client

namespace client {
namespace {

int normalRowOf(int jumpType) {
  const auto& tasks = Quest::Instance().getNormalTasks();
  for (size_t row = 0; row < tasks.size(); ++row) {
    if (tasks[row]->getJumpTypeValue().type == jumpType) return static_cast<int>(row);
  }
  return -1;
}

TEST_F(QuestJourney, RowsUnfoldTheirRewardsAndTheirLinksLeadWhereTheTaskIsDone) {
  arrive(players::fresh().atLevel(20));
  openQuests();
  game.tap("tab2");
  game.advance(0.5);
  ASSERT_TRUE(game.shows("QuestNormalList"));
  picture("normal-list");

  // A tap on a row with item rewards unfolds them beneath it, and the row below moves down one place.
  const int second = Quest::Instance().getNormalTasks()[1]->getTaskId();
  game.tap(*game.node("questRow0").find("labelRequirement"));
  game.advance(0.3);
  EXPECT_TRUE(game.shows("QuestAwardDetailView"));
  EXPECT_EQ(game.node<QuestListItem>("questRow2").task().getTaskId(), second);
  picture("normal-unfolded");
  // A reward tells what it is.
  game.tap(*game.node<engine::TableView>("questDrops").cellAt(0));
  game.advance(0.3);
  EXPECT_NE(game.find<TipsInfo>(), nullptr);
  picture("normal-reward-tip");
  // The next tap takes the tip away as it folds the row.
  game.tap("questRow0");
  game.advance(0.3);
  EXPECT_FALSE(game.shows("QuestAwardDetailView"));
  EXPECT_EQ(game.find<TipsInfo>(), nullptr);
  EXPECT_EQ(game.node<QuestListItem>("questRow1").task().getTaskId(), second);

  // The friends link opens the friend screen, and back leads to the quests again.
  const int friends = normalRowOf(12);
  ASSERT_GE(friends, 0);
  const std::string link = "questLink" + std::to_string(friends);
  scrollTo(friends);
  game.tap(link);
  game.waitFor("FrindMenuView", 2);
  picture("link-friends");
  game.back();
  settle();
  EXPECT_TRUE(navigator().isOn(ControllerType::QUEST_CONTROLLER));
  if (!game.shows("QuestNormalList")) {
    game.tap("tab2");
    game.advance(0.5);
  }

  // The main task's link opens the campaign as soon as a touch begins on it, though the finger goes on to
  // drag; back leads to the quests again.
  const int main = normalRowOf(1);
  scrollTo(main);
  game.drag(game.node("questLink" + std::to_string(main)), {0, 60});
  settle();
  EXPECT_TRUE(navigator().isOn(ControllerType::SCENARIO_CONTROLLER));
  EXPECT_EQ(Quest::Instance().getQuestView(), nullptr);
  // The campaign's story may be telling; the back key leads back all the same.
  game.back();
  settle();
  EXPECT_TRUE(navigator().isOn(ControllerType::QUEST_CONTROLLER));

  // The activity hall's links put their screen in place of this one while its controller stays; no
  // screen of this build does that yet, so the scene is told to directly. The model lets go of the
  // screen as it leaves, and the next refresh calls nothing that has gone.
  runningScene().replaceView(engine::make<engine::Node>());
  EXPECT_EQ(Quest::Instance().getQuestView(), nullptr);
  Quest::Instance().reFreshTaskState();
  settle();
}

// A claim whose items would find no room asks nothing of the server: the player may tidy the bag first,
// and the row stays as it was.
TEST_F(QuestJourney, AClaimWithAFullBagOffersToTidyItAndAsksNothing) {
  // The bag of this player is empty: a bag of no places is as full as it gets.
  arrive(players::fresh().atLevel(20).with(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_item_bag_size(0); }));
  openQuests();
  game.tap("tab2");
  game.advance(0.5);
  const auto& claimed = game.node<QuestListItem>("questRow0").task();
  ASSERT_TRUE(claimed.isComplete());
  ASSERT_FALSE(claimed.getDropItemDatas().empty());
  const int taskId = claimed.getTaskId();

  tapInRow(0, "btnGetAward");
  game.waitForText(_tr("bag is full,clean up?"), 1);
  picture("claim-with-full-bag");
  EXPECT_EQ(game.server.countRequests<proto::AskForSideTaskAward>(), 0);
  EXPECT_EQ(game.node<QuestListItem>("questRow0").task().getTaskId(), taskId);
  EXPECT_TRUE(game.node("questRow0").find("btnGetAward")->isVisible());

  game.tap("leftMenuItem");
  settle();
  EXPECT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
}

TEST_F(QuestJourney, AMainTaskFinishedInABattleWaitsForTheBattleToEnd) {
  arrive(players::fresh());
  game.prepareStage(firstMainStage());
  game.fightToTheEnd();
  EXPECT_TRUE(Quest::Instance().getMainTask()->isComplete());
  EXPECT_EQ(awardPopup(), nullptr);
  game.readResult();
  game.tap("btnCloseResult");
  game.waitUntil([this] { return awardPopup() != nullptr; }, 5, "the award popup");
  EXPECT_FALSE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));
  picture("main-award-after-battle");
}

}  // namespace
}  // namespace client
