/*
 * Feeds the Friend singleton the server's messages as protobuf text and checks the lists, toasts,
 * buttons and spinner that come of them. The fixture logs in and delivers a list of two friends,
 * so a test begins with ids 7 and 8 known and can reach the singleton straight away. Tests ask
 * through the model's request methods, hand it an answer with receive, then read the model, the
 * recorded prompts, or a listener that notes its calls. Lookups and accept buttons carry state
 * from a request to its answer, so the order of calls within a test matters.
 */
#include "client/model/battle/result/PlayerGains.h"
#include "client/model/friend/Friend.h"
#include "config/card.pb.h"
#include "config/expedition.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/home.pb.h"
#include "protocol/sync.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two entries differ on purpose. Avatar 110501 leads to unit 11050101 in the config, while
// 999999 leads to none and gets the fallback picture 3012502. Friend 7 starts with one idle place,
// which the work place test counts from.
constexpr char kTwo[] = R"(relations {
    data { id: 7 name: "云长" level: 30 avatar: 110501 minerIdlePos: 1 minerPosCount: 3 }
    data { id: 8 name: "翼德" avatar: 999999 } })";

// One recorder serves the friend list, the apply list and a single lookup, so a test can check
// which calls came and in which order. It is a base::Owner because a lookup may outlive the row
// that asked for it.
struct Row : base::Owner, FriendInfoListener, FriendListListener, ApplyListListener {
  std::vector<FriendListType> shown;
  std::vector<int64_t> removed;
  int recounts = 0;

  void showFriendInfo(FriendListType type) override { shown.push_back(type); }
  void removeFriendWithFriendId(int64_t playerId) override { removed.push_back(playerId); }
  void updateFriendCount() override { ++recounts; }
};

class FriendModel : public support::ModelTest {
protected:
  // The login comes first because it starts the session and sends the query for all lists, which
  // the first test takes from the sent messages. The list then plays the part of the answer.
  FriendModel() {
    logIn();
    receive<proto::MsgS2CFriendLists>(kTwo);
  }

  static Friend& friends() { return Friend::Instance(); }
  // The score fills both source and maxSource, whereas the rank stays 2 in each reply. The doubled
  // braces are fmt's escape for the literal braces of the message text.
  void answerLookup(int id, int score) {
    receive<proto::QueryPlayerShowResultS2C>(fmt::format(
        "result: true id: {0} nick_name: '寿亭侯' pvpbase {{ rank: 2 source: {1} maxSource: {1} }}", id,
        score));
  }

  Row row;
};

// A list held by a screen must survive the next message: `shown` still has its two entries after
// the model has moved on to an empty list. A message without `relations` leaves the bonus and the
// accept button as they were; one with an empty `relations` recounts, which brings the bonus to 0
// and enables the button again.
TEST_F(FriendModel, EachListMessageBringsANewList) {
  EXPECT_EQ(takeSent<proto::MsgC2SQueryRelation>().at(0).query(), proto::MsgC2SQueryRelation::QUERY_ALL);
  const auto shown = friends().getCurrentFriend();
  EXPECT_EQ(shown->at(0)->getAvatarId(), AllConfig::unit().at(11050101).unit_head_pic());
  EXPECT_EQ(shown->at(1)->getAvatarId(), 3012502);
  const int bonus = player().getFriendLeadShip();
  EXPECT_GT(bonus, 0);

  friends().setAcceptBtnEnable(false);
  receive<proto::MsgS2CFriendLists>();
  EXPECT_THAT(*friends().getCurrentFriend(), IsEmpty());
  EXPECT_EQ(shown->size(), 2);
  EXPECT_EQ(player().getFriendLeadShip(), bonus);
  EXPECT_FALSE(friends().getAcceptBtnEnable());
  receive<proto::MsgS2CFriendLists>("relations {}");
  EXPECT_EQ(player().getFriendLeadShip(), 0);
  EXPECT_TRUE(friends().getAcceptBtnEnable());
}

// The limit follows the player's level and VIP level; levels beyond the table, which only a damaged record
// brings, keep the top level's limit rather than failing whatever shows the count.
TEST_F(FriendModel, TheLimitOfALevelBeyondTheTableIsTheTopLevels) {
  const auto& levels = AllConfig::char_friend_count();
  int top = 0;
  int topLimit = 0;
  // The last row visited wins, so `top` is the highest level only as long as the table iterates by
  // rising id.
  for (const auto& row : levels) std::tie(top, topLimit) = std::pair(row.id(), row.friend_max_count());
  // VIP levels count from 0 and their rows from 1: VIP 0 reads row 1 and VIP 3 reads row 4. VIP
  // 999 would need row 1000, which is absent, and so adds nothing.
  const auto bonus = [](int vip) {
    const auto* row = AllConfig::vipinitdata().find(vip + 1);
    return row ? row->friend_add_count() : 0;
  };
  struct Case {
    int level;
    int vip;
    int limit;
  };
  const Case cases[] = {{50, 0, levels.at(50).friend_max_count() + bonus(0)},
                        {top, 0, topLimit + bonus(0)},
                        {150, 0, topLimit + bonus(0)},
                        {150, 3, topLimit + bonus(3)},
                        {50, 999, levels.at(50).friend_max_count()},
                        {0, 0, 0}};
  for (const auto& [level, vip, limit] : cases) {
    SCOPED_TRACE(fmt::format("level {} vip {}", level, vip));
    const std::string change = "common {" + common(fmt::format("level: {} vip_level: {}", level, vip)) + "}";
    // The sheet of a fight's gains, made before its sync, names the limit without the VIP's bonus.
    const PlayerGains gains(support::parse<proto::ClientSync>(change));
    // The expected limit already includes the bonus, so it is taken off again here. Level 0 has a
    // limit of 0 with no bonus in it, and subtracting one would give a negative number.
    EXPECT_EQ(gains.after.friendLimit, level > 0 ? limit - (vip == 999 ? 0 : bonus(vip)) : 0);
    sync(change);
    EXPECT_EQ(friends().getFriendMaxCount(), limit);
  }
  // Were the two bonuses equal, the case of level 150 with VIP 3 would prove nothing beyond the
  // one with VIP 0.
  EXPECT_GT(bonus(3), bonus(0));
}

TEST_F(FriendModel, ApplicationsLightTheDotWhileThereIsRoom) {
  // The counter is a reference that goes on counting, so it is taken before the lists arrive.
  // After an empty and a full list it stands at one post in all.
  const int& tips = countPosts(EventType::UPDATE_TIP);
  EXPECT_EQ(friends().getApplyFriend(), nullptr);
  receive<proto::MsgS2CInviteLists>("relations {}");
  EXPECT_FALSE(friends().hasNewEvent());
  receive<proto::MsgS2CInviteLists>(kTwo);
  EXPECT_EQ(tips, 1);

  // Two friends fill a limit of 2 + 0, so the waiting applications light nothing. Raising the
  // bonus to 1 makes the limit 3 and leaves room for one. The last row puts the feature's own
  // opening condition out of reach, which darkens the dot despite the room.
  putRow<cfg::char_friend_countConfig>("id: 50 friend_max_count: 2");
  putRow<cfg::VipInitDataConfig>("id: 1 friend_add_count: 0");
  EXPECT_FALSE(friends().hasNewEvent());
  putRow<cfg::VipInitDataConfig>("id: 1 friend_add_count: 1");
  EXPECT_TRUE(friends().hasNewEvent());
  putRow<cfg::SystemOpenConfig>("id: 11 type: 0 type_value: 99");
  EXPECT_FALSE(friends().hasNewEvent());
}

// What one answer word should cause. A null `toast` means that nothing is shown, and `freesAccept`
// is the state of the accept button after the answer.
struct Answer {
  std::string word;
  const char* toast;
  bool freesAccept;
};

std::vector<std::string> toastsOf(const Answer& answer) {
  return answer.toast ? std::vector{_tr(answer.toast)} : std::vector<std::string>();
}

TEST_F(FriendModel, InviteAnswers) {
  const Answer answers[] = {
      {"INVITE_OK", "req_add_friend_success", false},
      {"INVITE_IS_IN_LIST", "req_add_friend_success", false},
      {"NOT_FOUND_NICKNAME", "meiyouzhaodaogaiwanjia", false},
      {"FRIEND_LIST_FULL", "friend_exceed_maxnum", false},
      {"INVITE_IS_YOU_FRIEND", "shenqingwanjiayishihaoyou", false},
      {"TARGET_FRIEND_FULL", "othersize_friend_full", true},
      {"UNKNOWN", nullptr, false},
  };
  for (const auto& answer : answers) {
    // The button is disabled anew each round, so that an enabled one can only come from the answer
    // at hand.
    friends().setAcceptBtnEnable(false);
    receive<proto::MsgS2CInviteResult>("r: " + answer.word);
    EXPECT_EQ(prompts.takeToasts(), toastsOf(answer)) << answer.word;
    EXPECT_EQ(friends().getAcceptBtnEnable(), answer.freesAccept) << answer.word;
  }
}

TEST_F(FriendModel, AFailedAcceptFreesTheButtonsUnlessTheListIsFull) {
  const Answer answers[] = {
      {"NO_ERROR_CODE", "become_friend", false},
      {"FRIEND_LIST_FULL", "friend_exceed_maxnum", false},
      {"TARGET_LIST_FULL", "otherside_friends_exceed_maxnum", true},
      {"NOT_FOUND_INVITE", nullptr, true},
      {"SYSTEM_ERROR", nullptr, true},
      {"UNKNOWN", nullptr, true},
  };
  friends().setApplyListView(&row);
  for (const auto& answer : answers) {
    friends().setAcceptBtnEnable(false);
    // The answer does not say what was chosen; the model has to remember it from the request. The
    // same NO_ERROR_CODE reads as a new friend after an accept and as a refusal after a `false`.
    friends().MsgC2SChooseInvite(9, true);
    receive<proto::MsgS2CChooseResult>("error: " + answer.word);
    EXPECT_EQ(prompts.takeToasts(), toastsOf(answer)) << answer.word;
    EXPECT_EQ(friends().getAcceptBtnEnable(), answer.freesAccept) << answer.word;
  }
  // Of the six answers just the successful one has the list recounted.
  EXPECT_EQ(row.recounts, 1);

  friends().MsgC2SChooseInvite(9, false);
  EXPECT_EQ(takeSent<proto::MsgC2SChooseInvite>().back().ShortDebugString(), "id: 9 choose: false");
  receive<proto::MsgS2CChooseResult>("error: NO_ERROR_CODE");
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("has_refuse_been_friend")));
}

// A result of NOT_FOUND gives a toast, a message without any result gives none, and neither
// removes anybody. Friend 7 goes while no list view is set, friend 8 while `row` is, hence the
// single recorded id. The toast needs the name, so the name must be read before the entry is
// dropped.
TEST_F(FriendModel, ARemovalNamesTheFriendAndWorksWithOrWithoutTheTab) {
  receive<proto::MsgS2CRemoveFriendResult>("result: NOT_FOUND id: 7");
  receive<proto::MsgS2CRemoveFriendResult>("id: 7");
  EXPECT_EQ(friends().getFriendCount(), 2);
  receive<proto::MsgS2CRemoveFriendResult>("result: REMOVE_OK id: 7");
  friends().setFriendListVirw(&row);
  receive<proto::MsgS2CRemoveFriendResult>("result: REMOVE_OK id: 8");
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("meiyouzhaodaogaiwanjia"), "已删除好友云长", "已删除好友翼德"));
  EXPECT_THAT(row.removed, ElementsAre(8));
  EXPECT_EQ(player().getFriendLeadShip(), 0);
}

// Both lookups run twice, with score 0 and then 999999. The friend's entry keeps the 0 of the
// first answer, though its row is shown both times; the stranger's record takes the second score.
// A stranger is found by list type alone, which is why id 0 still returns player 9.
TEST_F(FriendModel, AnEntryTakesItsDetailsOnceAndAStrangerEachTime) {
  for (const int score : {0, 999999}) {
    friends().QueryPlayerShowC2S(FriendListType::Friends, 7, &row);
    answerLookup(7, score);
    friends().QueryPlayerShowC2S(FriendListType::AnyPlayer, 9);
    answerLookup(9, score);
  }
  EXPECT_EQ(row.shown, std::vector(2, FriendListType::Friends));
  const auto entry = friends().getFriendDataWithFriendId(7);
  EXPECT_EQ(entry->getName(), "寿亭侯");
  EXPECT_EQ(entry->getScore(), 0);
  EXPECT_EQ(entry->getMaxRank(), AllConfig::rank().at(1).sub_rank_name());
  EXPECT_EQ(friends().getFriendDataWithFriendId(0, FriendListType::AnyPlayer)->getScore(), 999999);
}

TEST_F(FriendModel, ALookupWhoseEntryOrRowIsGoneOpensNothingAndEnds) {
  // No recommendations have come yet, so the first answer finds no entry and ends the lookup. The
  // same answer after the list has arrived must not bring that lookup back to life.
  friends().QueryPlayerShowC2S(FriendListType::Recommendations, 7, &row);
  answerLookup(7, 1);
  receive<proto::MsgS2CRecommendLists>(kTwo);
  answerLookup(7, 1);
  friends().QueryPlayerShowC2S(FriendListType::Friends, 7, &row);
  receive<proto::QueryPlayerShowResultS2C>("result: false id: 7");
  EXPECT_THAT(row.shown, IsEmpty());

  // The temporary Row dies at the end of this statement, before the answer comes. The model then
  // holds a pointer that it may not call.
  friends().QueryPlayerShowC2S(FriendListType::Friends, 7, std::make_unique<Row>().get());
  answerLookup(7, 1);
  EXPECT_FALSE(prompts.isLoading);
}

// A query is over with its last list; the answers that nobody waits for leave another request's spinner
// alone.
TEST_F(FriendModel, TheSpinnerWaitsForTheLastListAndForALookupOnly) {
  receive<proto::MsgS2CRecommendLists>();
  EXPECT_FALSE(prompts.isLoading);
  // A query for everything waits for three lists: friends, applications and recommendations. The
  // spinner stays through the first two.
  friends().reqFriendList(Friend::Query::All);
  receive<proto::MsgS2CFriendLists>(kTwo);
  receive<proto::MsgS2CInviteLists>();
  EXPECT_TRUE(prompts.isLoading);
  receive<proto::MsgS2CRecommendLists>();
  EXPECT_FALSE(prompts.isLoading);

  // This spinner stands for some other request. It is released before the last lookup, so that the
  // loading state seen there belongs to the lookup.
  const int other = prompts.holdSpinner();
  friends().MsgC2SInviteFriend("孟德");
  receive<proto::MsgS2CInviteResult>("r: INVITE_OK");
  friends().MsgC2SChooseInvite(8, true);
  receive<proto::MsgS2CChooseResult>("error: NO_ERROR_CODE");
  friends().MsgC2SRemoveFriend(8);
  receive<proto::MsgS2CRemoveFriendResult>("result: REMOVE_OK id: 8");
  EXPECT_TRUE(prompts.isLoading);
  prompts.releaseSpinner(other);

  friends().QueryPlayerShowC2S(FriendListType::Friends, 7, &row);
  EXPECT_TRUE(prompts.isLoading);
  answerLookup(7, 1);
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(row.shown, ElementsAre(FriendListType::Friends));
}

TEST_F(FriendModel, FreeWorkPlacesStopAtZero) {
  // From one idle place the count goes 1, 0, 0 and then back to 1. If it fell below zero, the
  // addition would end at 0 instead. The unknown id 99 is ignored.
  for (int i = 0; i < 2; ++i) friends().updateMinerIdleCountWithFriendId(7, Friend::IdleChange::Reduce);
  friends().updateMinerIdleCountWithFriendId(7, Friend::IdleChange::Add);
  friends().updateMinerIdleCountWithFriendId(99, Friend::IdleChange::Add);
  EXPECT_EQ(friends().getFriendDataWithFriendId(7)->getMinerIdleCount(), 1);
}

}  // namespace
}  // namespace client
