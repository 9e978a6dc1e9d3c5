/*
 * Plays the friends screen as a player would and checks each outcome on the screen and, in most
 * cases, in the client's friend model or the server's record too. A journey starts with arrive,
 * optionally with a preset that shapes the player's friend circle beforehand, then opens the
 * screen and moves between the tabs of friends (1), applications (2) and recommendations (3). Taps
 * change the client at once or after an answer, so the tests advance the clock or wait for a
 * condition before they compare. Ids and names needed later are read before the tap that removes
 * their row.
 */
#include "client/view/component/popup/FriendInfoPopup.h"
#include "client/view/friend/FriendAddView.h"
#include "client/view/friend/FriendListCellView.h"
#include "journeys/social/SocialJourney.h"
#include "standin/core/Game.h"
#include "standin/core/Lists.h"
#include "standin/friend/Friends.h"
#include "standin/player/Player.h"

namespace client {
namespace {

TEST_F(SocialJourney, FriendsAcceptOneApplicantRefuseAnotherAndLeadershipFollows) {
  arrive();
  openFriends();
  EXPECT_EQ(friendScreen().getCurViewTag(), FriendListType::Friends);
  EXPECT_TRUE(shownTab().shownList().empty());
  picture("friends-empty");

  openTab(2);
  ASSERT_EQ(shownTab().shownList().size(), 3u) << "the made-up players ask a newcomer";
  picture("friends-applications");
  // Both ids are kept before the first answer, because an answered applicant leaves the list and
  // the indexes then mean other players.
  const int64_t accepted = shownTab().shownList()[0]->getFriendId();
  const int64_t refused = shownTab().shownList()[1]->getFriendId();

  game.tap("bn_accept");
  game.waitUntil([] { return Friend::Instance().getFriendCount() == 1; }, 2, "the new friend list");
  // Leadership is expected to equal the number of friends: 1 here, and 0 again in the test that
  // deletes the only friend.
  EXPECT_EQ(player().getFriendLeadShip(), Friend::Instance().getFriendCount());
  EXPECT_TRUE(Friend::Instance().getAcceptBtnEnable()) << "the pushed list gives accept back";
  EXPECT_TRUE(game.showsText(_tr("can_add_leadship_%{count}", {{"count", "1"}})));
  EXPECT_TRUE(standin::contains(serverCircle().friend_id(), accepted));

  game.advance(0.5);
  game.tap("bn_refuse");
  game.advance(0.5);
  // Of the three applicants one was accepted and one refused, so 3 - 2 = 1 is left, and the
  // refused one must be in neither list of the server.
  EXPECT_EQ(shownTab().shownList().size(), 1u);
  EXPECT_FALSE(standin::contains(serverCircle().applicant_id(), refused));
  EXPECT_FALSE(standin::contains(serverCircle().friend_id(), refused));
  picture("friends-applications-answered");

  openTab(1);
  ASSERT_EQ(shownTab().shownList().size(), 1u);
  EXPECT_EQ(shownTab().shownList()[0]->getFriendId(), accepted);
  EXPECT_TRUE(applicationsDot()) << "one applicant still asks";
  picture("friends-list");

  // The dot comes back on leaving the applications only while someone still asks.
  openTab(2);
  EXPECT_FALSE(applicationsDot());
  // This turns down the last of the three. Leaving for another tab afterwards must not bring the
  // dot back, while the same move with one applicant left did.
  game.tap("bn_refuse");
  game.advance(0.5);
  openTab(3);
  EXPECT_FALSE(applicationsDot());
}

// At the friend limit an applicant cannot be taken on, and stays asking; turning one down is always allowed.
TEST_F(SocialJourney, FriendsAtTheLimitRefuseToAcceptButMayTurnDown) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& circle = player.part<record::Friends>();
    // The loop has no count of its own: it runs until the circle's size reaches the player's
    // limit, so friends already present are counted in. Each friendship is written on both sides,
    // since either player's circle holds its own list of ids.
    for (int index = 0; circle.friend_id_size() < standin::Friends::limitOf(player); ++index) {
      standin::Player& other = player.game().createPlayer("");
      other.state().set_nick_name("同袍" + std::to_string(index));
      circle.add_friend_id(other.id());
      other.part<record::Friends>().add_friend_id(player.id());
    }
  }));
  ASSERT_EQ(Friend::Instance().getFriendCount(), Friend::Instance().getFriendMaxCount());
  openFriends();
  openTab(2);
  const size_t applicants = shownTab().shownList().size();
  // At least two applicants are needed, so that a row is still there after the one refusal and the
  // count can be seen to drop by exactly one.
  ASSERT_GT(applicants, 1u);

  game.tap("bn_accept");
  EXPECT_TRUE(game.showsText(_tr("max_friend_count")));
  game.advance(0.5);
  EXPECT_EQ(shownTab().shownList().size(), applicants);
  EXPECT_EQ(serverCircle().applicant_id_size(), static_cast<int>(applicants)) << "nothing was sent";
  EXPECT_TRUE(Friend::Instance().getAcceptBtnEnable());
  picture("friends-full");

  game.advance(2);
  game.tap("bn_refuse");
  game.advance(0.5);
  EXPECT_EQ(shownTab().shownList().size(), applicants - 1);
  EXPECT_EQ(serverCircle().applicant_id_size(), static_cast<int>(applicants - 1));
}

TEST_F(SocialJourney, FriendsOpenACardAndDeleteTheFriend) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& circle = player.part<record::Friends>();
    // The id has to be copied before the clearing, which empties the list it is read from. The
    // result is a player with one more friend and no applicants.
    circle.add_friend_id(circle.applicant_id(0));
    circle.mutable_applicant_id()->Clear();
  }));
  openFriends();
  ASSERT_EQ(shownTab().shownList().size(), 1u);
  // The name is taken while the row exists; the card's label and the message after the deletion
  // are both compared with it.
  const std::string name = shownTab().shownList()[0]->getName();

  game.tap("bn_head");
  game.waitFor("FriendInfoPopup", 2);
  EXPECT_EQ(game.textOf("label8_name"), name);
  picture("friends-card");

  game.tap("menu82");
  game.waitForText(_tr("shanchuhaoyou%{name}", {{"name", name}}), 2);
  EXPECT_EQ(Friend::Instance().getFriendCount(), 0);
  EXPECT_TRUE(shownTab().shownList().empty());
  EXPECT_EQ(player().getFriendLeadShip(), 0);
  EXPECT_EQ(serverCircle().friend_id_size(), 0);
}

TEST_F(SocialJourney, FriendsInviteByNameAndAddARecommendation) {
  arrive();
  openFriends();
  game.tap("btnAddFriend");
  game.waitFor("FriendAddView", 1);
  picture("friends-add");

  game.tap("confirmBtnCallBack");
  EXPECT_TRUE(game.showsText(_tr("friend_name_can_not_be_emety")));
  game.fill("edit_name", player().getName());
  game.tapText(_tr("ok"));
  EXPECT_TRUE(game.showsText(_tr("disable_search_self")));
  EXPECT_TRUE(FriendAddView::isOpen());

  // One who already asks is not asked back.
  const std::string applicant = Friend::Instance().getApplyFriend()->front()->getName();
  // The name comes from the first entry of the client's own list of applicants, so the invitation
  // surely meets someone who already asks. The dialog closes, yet the friend count stays 0.
  game.fill("edit_name", applicant);
  game.tapText(_tr("ok"));
  game.advance(0.3);
  EXPECT_FALSE(FriendAddView::isOpen());
  EXPECT_EQ(Friend::Instance().getFriendCount(), 0);

  game.tap("btnAddFriend");
  game.fill("edit_name", "江东猛虎");
  game.tapText(_tr("ok"));
  game.waitForText(_tr("req_add_friend_success"), 2);
  game.waitUntil([] { return Friend::Instance().getFriendCount() == 1; }, 2, "the friend who accepted");

  openTab(3);
  ASSERT_FALSE(shownTab().shownList().empty());
  // The toasts of the invitations fade first.
  game.advance(2);
  picture("friends-recommendations");
  // A copy of the name is needed, because the row goes with the tap while the name is compared
  // twice afterwards: with the newest friend, and with the refreshed recommendations.
  const std::string recommended = shownTab().shownList()[0]->getName();
  const size_t shown = shownTab().shownList().size();
  game.tap("bn_add");
  EXPECT_EQ(shownTab().shownList().size(), shown - 1) << "the row goes before the answer";
  game.waitUntil([] { return Friend::Instance().getFriendCount() == 2; }, 2, "the recommended friend");
  // The friend invited by name came first, so the recommended one is expected at the back of the
  // current friends.
  EXPECT_TRUE(Friend::Instance().getFriendNameById(
                  Friend::Instance().getCurrentFriend()->back()->getFriendId()) == recommended);

  game.tap("bn_refresh");
  game.advance(1);
  for (const auto& entry : shownTab().shownList()) EXPECT_NE(entry->getName(), recommended);
}

TEST_F(SocialJourney, FriendsTabsWhoseListsHaveNotArrivedShowNobody) {
  arrive();
  // The lists arrive a moment after each login; no tap can reach the screen before they do.
  Friend::Instance().cleanFriendData();
  openFriends();
  openTab(2);
  EXPECT_TRUE(shownTab().shownList().empty());
  openTab(3);
  EXPECT_TRUE(shownTab().shownList().empty());

  openTab(1);
  game.tap("btnAddFriend");
  game.fill("edit_name", "织席少年");
  game.tapText(_tr("ok"));
  game.waitForText(_tr("req_add_friend_success"), 2);
}

}  // namespace
}  // namespace client
