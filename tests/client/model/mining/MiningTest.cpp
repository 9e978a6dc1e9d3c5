/*
 * Plays the server to the Mining singleton: text-format protobuf replies and pushes go in through
 * receive, and the checks read the model's getters, the requests it sent, the routes it opened and
 * the toasts it raised. The fixture is also the listener handed to the model, so showsField
 * decides whether the mine's field counts as being on screen. The mine on view is model state set
 * by enter, and own and friend mines are filed apart, so the order of enter and reply matters.
 * Config rows are replaced with putRow where a test needs exact figures.
 */
#include "client/common/ColourText.h"
#include "client/model/friend/Friend.h"
#include "client/model/mining/Mining.h"
#include "client/model/mining/MiningCard.h"
#include "client/model/package/Package.h"
#include "config/achievement.pb.h"
#include "config/mining.pb.h"
#include "config/player.pb.h"
#include "protocol/friend.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The friend list in the constructor and one of the later pushes spell this id out as 7 in their
// text, so they must change with it.
constexpr int64_t kFriendId = 7;

// The doubled braces are fmt's escape for literal ones. The trailing space lets several workers be
// joined into one message.
std::string worker(int id, const char* state = "MINE_NORMAL") {
  return fmt::format("card {{ card: {0} info {{ id: {0} config_id: 12050201 state: {1} }} }} ", id, state);
}

// Keeps the order of the cards, so ElementsAre checks the sorting as well as the membership.
std::vector<int> idsOf(const auto& cards) {
  std::vector<int> ids;
  for (const auto& card : cards) ids.push_back(card->getId());
  return ids;
}

class MiningModel : public support::ModelTest, public MiningListener {
protected:
  // The friend has to be known, at level 20, before a mine of theirs is previewed. Taking the sent
  // queries last discards those of the set-up, so a test counts just its own.
  MiningModel() {
    logIn();
    receive<proto::MsgS2CFriendLists>("relations { data { id: 7 level: 20 minerPosCount: 2 } }");
    takeSent<proto::InteractQueryDataC2S>();
  }

  static Mining& mining() { return Mining::Instance(); }
  bool isFieldShown() const override { return showsField; }
  // The extra fields land inside base, next to the owner's id. A query reply names the owner in
  // id, whereas the pushes below name it in ower.
  void receiveMine(int64_t owner, const std::string& fields = {}) {
    receive<proto::InteractQueryDataResultS2C>(fmt::format("data {{ base {{ id: {} {} }} }}", owner, fields));
  }
  void push(const std::string& update) { receive<proto::InteractUpdateS2C>("update {" + update + "}"); }
  // Without arguments this opens the player's own mine. The name is overwritten on each call, so a
  // friend's name does not linger when the next visit gives none.
  void enter(std::optional<int64_t> owner = {}, const std::string& name = {}) {
    navigator.current = ControllerType::MINING_CONTROLLER;
    mining().setUserName(name);
    mining().setUserId(owner);
    mining().setControl(this);
  }

  bool showsField = true;
};

// The player's own mine arrives while a friend's is on view. It must fill the own data and leave
// the friend's flag unset, so filing goes by the owner in the reply and not by the screen.
TEST_F(MiningModel, AMineIsFiledByItsOwnerWhicheverIsOnView) {
  enter(kFriendId);
  receiveMine(kPlayerId, "pos_count: 1 pos { pos: 0 } award { coin: 5 loyalty: 6 }");
  EXPECT_TRUE(mining().getMyMiningDataIsOk());
  EXPECT_FALSE(mining().getFriendMiningDataIsOk());
  EXPECT_EQ(mining().getloyaltyReward(), 6);

  receiveMine(kFriendId, "pos { pos: 0 } pos { pos: 1 card { ower: 9 } } pos { pos: 2 }");
  EXPECT_TRUE(mining().getFriendMiningDataIsOk());
  mining().deriveHoleStates();
  using enum Mining::HoleState;
  // Slots count from 1 but pos counts from 0, so the worker at pos 1 makes slot 2 Occupied. Three
  // positions were listed, which leaves slots 4 to 8 Locked.
  std::vector<Mining::HoleState> states;
  for (int slot = 1; slot <= Mining::kHoleCount; ++slot)
    states.push_back(mining().getMineHoleStateWithIndex(slot));
  EXPECT_THAT(states, ElementsAre(Open, Occupied, Open, Locked, Locked, Locked, Locked, Locked));
}

// A reply for a friend whom the player has left behind is not taken for the friend on view.
TEST_F(MiningModel, OnlyTheViewedFriendsMineIsKept) {
  enter(kFriendId);
  receiveMine(kFriendId + 1, "pos_count: 3");
  EXPECT_FALSE(mining().getFriendMiningDataIsOk());
  EXPECT_EQ(mining().getFriendBaseData(), nullptr);

  receiveMine(kFriendId, "pos_count: 2");
  enter(kFriendId + 1);
  // The first reply has set the flag, so it is cleared by hand; otherwise the check after the late
  // reply could not tell whether that reply had set it again. The base data of the former friend
  // stays, which is why pos_count still reads 2.
  mining().setFriendMiningDataIsOk(false);
  receiveMine(kFriendId, "pos_count: 5");
  EXPECT_FALSE(mining().getFriendMiningDataIsOk());
  EXPECT_EQ(mining().getFriendBaseData()->pos_count(), 2) << "the late reply changes nothing";
  receiveMine(kPlayerId, "pos_count: 1");
  EXPECT_TRUE(mining().getMyMiningDataIsOk()) << "the own mine is always kept";
}

TEST_F(MiningModel, WorkersAreAddedMovedToTheEndAndRemoved) {
  push("cards { op: OP_ADD " + worker(9) + "} poss { op: OP_ADD }");  // Before the mine itself.
  // The mine's reply brings no cards, and worker 9 from the earlier push is not in the final list.
  receiveMine(kPlayerId);
  EXPECT_FALSE(mining().hasNewEvent());
  // Adding leaves 1, 2, 3, as id 0 is not taken. Removing 2 leaves 1, 3. Worker 8 is unknown, so
  // neither its removal nor its update changes the list.
  for (const auto& [op, id] :
       {std::pair("ADD", 1), {"ADD", 2}, {"ADD", 3}, {"ADD", 0}, {"REMOVE", 2}, {"REMOVE", 8}, {"UPDATE", 8}})
    push(fmt::format("cards {{ op: OP_{} {} }}", op, worker(id)));
  // The update moves worker 1 behind 3 and puts it to work. The entry for 3 has no op and does not
  // move it, and card 4 comes without info and is not added, so the list ends as 3, 1.
  push("cards { op: OP_UPDATE " + worker(1, "MINE_WORK") + "} cards {" + worker(3) +
       "} cards { op: OP_ADD card { card: 4 } }");
  EXPECT_THAT(idsOf(mining().getWorkCards()), ElementsAre(3, 1));
  EXPECT_THAT(idsOf(mining().getIdelWorkCards()), ElementsAre(3));
  EXPECT_TRUE(mining().hasNewEvent());
  // An idle worker alone is not enough for an event: with this row's type_value at 99, hasNewEvent
  // turns false although worker 3 is still idle.
  putRow<cfg::SystemOpenConfig>("id: 3 type: 0 type_value: 99");
  EXPECT_FALSE(mining().hasNewEvent());
}

// One message can carry both mine figures and a client sync. Before the screen is entered the sync
// is applied, so money becomes 900, but the mine's pos_count stays 1.
TEST_F(MiningModel, TheOwnMinesFiguresFollowUpdatesOnceTheScreenWasEntered) {
  receiveMine(kPlayerId, "pos_count: 1 pos { pos: 0 }");
  const auto update = "base { ower: 1001 pos_count: 2 card_count: 3 award { coin: 40 } } client { common {" +
                      common("money: 900") + "} }";
  push(update);
  EXPECT_EQ(mining().getPosCount(), 1);
  EXPECT_EQ(player().getMoney(), 900);

  enter();
  // This reply has no error field and its figures are not taken over. The next one states
  // NO_ERROR_CODE and is, which shows that success has to be explicit.
  receive<proto::InteractGetCoinResultS2C>("update {" + update + "}");
  EXPECT_EQ(mining().getPosCount(), 1);
  // The added pos 1 joins pos 0 from the first reply and makes two. The OP_REMOVE entry names no
  // position and takes none away.
  receive<proto::InteractAddMinesPosResultS2C>(
      "error: NO_ERROR_CODE update {" + update +
      " poss { op: OP_ADD pos { pos: 1 } } poss { op: OP_REMOVE } }");
  EXPECT_EQ(std::tuple(mining().getPosCount(), mining().getMyCardCount(), mining().getCoinReward()),
            std::tuple(2, 3, 40));
  EXPECT_EQ(mining().getBaseData()->pos_size(), 2);
}

// An empty push is enough to rebuild the field of the mine on view. Each take removes the route it
// returns, so the last check sees just the routes that nobody expected.
TEST_F(MiningModel, TheFieldIsRebuiltForTheMineOnViewButNotForAFriendsFigures) {
  enter();
  push("");
  const auto own = navigator.take<route::Mining>().value();
  EXPECT_FALSE(own.ownerId || own.playSound);
  enter(kFriendId, "云长");
  // The push concerns the player's own mine, yet the route carries the friend's id and name,
  // because the field is rebuilt for whoever is on view.
  push("base { ower: 1001 }");
  const auto visited = navigator.take<route::Mining>().value();
  EXPECT_EQ(visited.ownerId, kFriendId);
  EXPECT_EQ(visited.ownerName, "云长");

  // Figures of the friend's mine go to the Friend model as the new miner maximum, and no route is
  // opened for them.
  push("base { ower: 7 pos_count: 5 }");
  EXPECT_EQ(Friend::Instance().getFriendDataWithFriendId(kFriendId)->getMinerMaxCount(), 5);
  // Two separate conditions hold back a rebuild: first the listener says the field is hidden, then
  // it is shown again but another controller is current.
  showsField = false;
  push("");
  showsField = true;
  navigator.current = ControllerType::HOME_CONTROLLER;
  push("");
  EXPECT_THAT(navigator.routes, IsEmpty());
}

// Five reports go in, oldest first, and four come out in reverse, as REPORT_WORK is not a fight.
// When the player, 1001, attacked, the text names workerName; otherwise it names attackerName. The
// winner then picks between the two wordings of each side.
TEST_F(MiningModel, FightsAreReportedNewestFirstWithNamesAsTyped) {
  push(R"(report { type: REPORT_FIGHT attacker: 1001 winner: 1001 workerName: "a" }
          report { type: REPORT_FIGHT attacker: 1001 winner: 9 workerName: "b" }
          report { type: REPORT_WORK }
          report { type: REPORT_FIGHT attacker: 9 winner: 9 attackerName: "c" }
          report { type: REPORT_FIGHT attacker: 9 winner: 1001 attackerName: "d,0}" })");
  receiveMine(kPlayerId);
  const auto& reports = mining().getAttackReportData();
  ASSERT_EQ(reports.size(), 4);
  // The name d,0} contains characters of the colour markup itself. It is parsed back instead of
  // compared as raw text, to prove that it comes out whole and in its own segment.
  EXPECT_THAT(
      parseColourText(reports[0]),
      ElementsAre(ColourSegment{"d,0}", 0xef2416}, ColourSegment{"来抢矿位，被你击退", kDefaultTextColour}));
  EXPECT_EQ(reports[1], "{c, 0xef2416}夺走了你的矿位");
  EXPECT_EQ(reports[2], "你没能夺下{b, 0xef2416}的矿位");
  EXPECT_EQ(reports[3], "你夺下了{a, 0xef2416}的矿位");
  // The variable refers to the model's own list, so it shows the change: a push with reports but
  // no fight among them replaces the old ones with nothing.
  push("report { type: REPORT_WORK }");
  EXPECT_THAT(reports, IsEmpty());
}

// The singleton outlives a login, so its reports have to be dropped when a player with another id
// logs in. The second mine is filed under 2002 to make it that player's own.
TEST_F(MiningModel, TheNextPlayerDoesNotInheritTheReports) {
  receiveMine(kPlayerId);
  push("report { type: REPORT_FIGHT }");
  logIn("id: 2002");
  receiveMine(2002);
  EXPECT_THAT(mining().getAttackReportData(), IsEmpty());
}

// Card 1 has a config_id with no unit behind it. It is skipped in both lists, and worker 2 after
// it is still read.
TEST_F(MiningModel, AWorkerOfAnUnknownUnitIsLeftOut) {
  receiveMine(kPlayerId,
              "card { card: 1 info { id: 1 config_id: 19999901 state: MINE_NORMAL } } " + worker(2));
  EXPECT_THAT(idsOf(mining().getWorkCards()), ElementsAre(2));
  EXPECT_THAT(idsOf(mining().getIdelWorkCards()), ElementsAre(2));
}

TEST_F(MiningModel, QuickWorkLetsTheServerChooseAndCountsWhoIsLeft) {
  putRow<cfg::MineInitDataConfig>("id: 2 time: 600");
  mining().saveMinerConfig({2, Mining::SortType::Up, Mining::SortType::Down});
  // With no workers at all the model answers with a toast and sends nothing, which is why just two
  // requests are found further down.
  mining().quickWork();
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("has_no_card_for_mining")));

  receiveMine(kPlayerId, worker(1) + worker(2));
  // Each reply marks one more worker as MINE_WORK. After the first, one of two is still idle and
  // the toast says so; after the second, nobody is left and the other toast appears.
  for (const int placed : {1, 2}) {
    mining().quickWork();
    receive<proto::InteractCardTryWorkResultS2C>("error: NO_ERROR_CODE update { cards { op: OP_UPDATE " +
                                                 worker(placed, "MINE_WORK") + "} }");
  }
  const auto sent = takeSent<proto::InteractCardTryWorkC2S>();
  ASSERT_EQ(sent.size(), 2);
  // Card 0 and pos 0 leave the choice to the server. The duration of 600 comes from row 2, picked
  // by the saved config, whose two sort orders travel as type and card_type.
  EXPECT_EQ(
      sent[0].ShortDebugString(),
      "card: 0 state: STATE_WORK miners: 0 pos: 0 duration: 600 type: LEVEL_LARGE card_type: LEVEL_LIMIT");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre("矿位不足，还有1名矿工空闲", _tr("all_cards_working")));

  // A worker placed by hand is sent without a type, and the NO_ERROR_CODE that follows raises no
  // toast about remaining workers.
  mining().InteractCardTryWorkC2S(1, kFriendId, 0, 600);
  EXPECT_FALSE(takeSent<proto::InteractCardTryWorkC2S>().at(0).has_type());
  for (const std::string word : {"NO_ERROR_CODE", "MINES_FULL", "ALL_FRIEND_FULL"})
    receive<proto::InteractCardTryWorkResultS2C>("error: " + word);
  receive<proto::InteractChangeCardResultS2C>("error: CARD_IS_ACTIVE");
  EXPECT_THAT(prompts.toasts,
              ElementsAre(_tr("all_friends_mine_is_full"), _tr("battle_card_cannot_working")));
  // There are as many queries for the mine as there were refusals: MINES_FULL, which stays silent,
  // ALL_FRIEND_FULL and CARD_IS_ACTIVE.
  EXPECT_EQ(takeSent<proto::InteractQueryDataC2S>().size(), 3);
}

// A victory needs both NO_ERROR_CODE and the player as winner. The won case comes first on purpose
// of order: the next request must clear its result, or the refused reply would leave it standing.
TEST_F(MiningModel, ARefusedChallengeIsNotShownAsTheLastVictory) {
  const std::pair<const char*, bool> cases[] = {{"error: NO_ERROR_CODE winner: 1001", true},
                                                {"error: NOT_FOUND_POS winner: 1001", false},
                                                {"error: NO_ERROR_CODE winner: 9", false}};
  for (const auto& [reply, isWon] : cases) {
    mining().InteractCardFightC2S(1, kFriendId, 0, 600);
    EXPECT_TRUE(mining().isFightPending());
    EXPECT_FALSE(mining().getPkisWin()) << "cleared when sent";
    receive<proto::InteractCardFightResultS2C>(reply);
    EXPECT_FALSE(mining().isFightPending());
    EXPECT_EQ(mining().getPkisWin(), isWon) << reply;
  }
}

// The time of 630 seconds counts as 10.5 minutes and a rate of 10000 as the whole. At the friend's
// level 20 this gives 3 * 10.5 * 0.5 = 15.75, cut to 15 coins, and 2 * 10.5 = 21 loyalty. Once the
// friend is removed, the player's own level 50 applies: 8 * 10.5 * 0.5 = 42.
TEST_F(MiningModel, ThePreviewUsesTheLowerLevelOrThePlayersOwnForAStranger) {
  putRow<cfg::MineInitDataConfig>("id: 1 time: 630 coin_rate: 5000 loyalty_rate: 10000");
  putRow<cfg::MineCoinConfig>("id: 20 miner_get: 3 miner_loyalty: 2");
  putRow<cfg::MineCoinConfig>("id: 50 miner_get: 8");
  enter(kFriendId);
  receiveMine(kFriendId);
  EXPECT_EQ(mining().getRewardByTime(1).coin, 15);
  EXPECT_EQ(mining().getRewardByTime(1).loyalty, 21);
  Friend::Instance().removeOneFriendById(kFriendId);
  EXPECT_EQ(mining().getRewardByTime(1).coin, 42);
}

// Hole prices come from the rows of type 7; the type 6 row covers both indexes and must not be
// picked. Index 4 lies within 3 to 4 and costs 30, while index 2 lies in no range and gets 50, the
// cost of the last row.
TEST_F(MiningModel, HolesAndWorkerSlotsAreLookedUpInTheirTables) {
  clearTable<cfg::CostConfig>();
  putRow<cfg::CostConfig>("id: 1 type: 6 min_count: 1 max_count: 9 cost: 1");
  putRow<cfg::CostConfig>("id: 2 type: 7 min_count: 3 max_count: 4 cost: 30");
  putRow<cfg::CostConfig>("id: 3 type: 7 min_count: 5 max_count: 8 cost: 50");
  EXPECT_EQ(Mining::getAddMinerPosCostMoneyWithIndex(4), 30);
  EXPECT_EQ(Mining::getAddMinerPosCostMoneyWithIndex(2), 50);

  clearTable<cfg::MineCardCountConfig>();
  for (const auto* row : {"id: 1 max_card_count: 2", "id: 2 max_card_count: 4", "id: 3 max_card_count: 4"})
    putRow<cfg::MineCardCountConfig>(row);
  // The count has to match exactly and the first match wins: 4 stands in rows 2 and 3 and yields
  // position 2, while 3 stands in none and yields an empty name.
  EXPECT_EQ(Mining::getOfficialNameWithPos(4), AllConfig::position().at(2).position_name());
  EXPECT_EQ(Mining::getOfficialNameWithPos(3), "");
}

// Card 1 stands in a line-up and is not offered, card 2 is free, and cards 3 and 4 work. A slot
// lists its own worker first and then the free cards, so the other slot's worker is missing from
// it.
TEST_F(MiningModel, ASlotOffersItsWorkerAndThenTheFreeCards) {
  logIn(R"(card { card { id: 1 config_id: 12050201 } card { id: 2 config_id: 12050301 }
                  card { id: 3 config_id: 12050101 state: MINE_NORMAL } card { id: 4 config_id: 11050101 state: MINE_NORMAL } })");
  sync("battle { needSync: true battle { battle { id: BATTLE_INDEX_BABLE cards { card: 1 pos: 5 } } } }");
  package().getCardById(2)->isSelected = true;
  EXPECT_THAT(idsOf(Mining::getAllCardData(3)), ElementsAre(3, 2));
  EXPECT_FALSE(package().getCardById(2)->isSelected);
  // The flags live on the shared cards, so each call has to reset them: isSelected was cleared on
  // card 2, and isWorker now moves from card 3 to card 4.
  EXPECT_THAT(idsOf(Mining::getAllCardData(4)), ElementsAre(4, 2));
  EXPECT_FALSE(package().getCardById(3)->isWorker);
  EXPECT_TRUE(package().getCardById(4)->isWorker);
}

}  // namespace
}  // namespace client
