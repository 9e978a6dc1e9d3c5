/*
 * Covers a new player's first screens: the prologue, the nickname and the choice of a starting
 * general. Small helpers log a newcomer in and bring up the screen under test, so most tests need
 * not play the battle. The checks compare three places: what the screen shows, what the client's
 * player model holds and what the server has stored or counted. Replies that are delayed, lost or
 * pushed unasked show how each screen reacts when the server's answer is not the usual one.
 */
#include "client/model/Routes.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/intro/RoleCarousel.h"
#include "client/view/intro/StoryPrintView.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "journeys/login/LoginJourney.h"
#include "protocol/login.pb.h"
#include "standin/player/Player.h"

namespace client {
using namespace engine;
using support::Game;
using testing::HasSubstr;
namespace {

// Jumps straight to the nickname screen by its route, leaving out the battle that normally comes
// before it.
void reachNickname(Game& game) {
  game.loginAs(players::newcomer());
  navigator().go(route::Nickname{});
  game.advance(0.5);
}

// A newcomer who already has a name is led to the starters at once. The tap takes away the hint,
// which would otherwise swallow the first touch.
void reachStarters(Game& game) {
  game.loginAs(players::newcomer().named("玄德"));
  game.advance(1);
  game.tapAt({320, 500});
}

std::string typedName(Game& game) { return game.node<EditBox>("nameInputBg").text(); }

// Drags sideways by the given distance, lets the carousel settle and returns the index of the
// general now in front.
int swipe(Game& game, float by) {
  game.drag({320, 560}, {320 + by, 560});
  game.advance(0.5);
  return game.find<RoleCarousel>()->frontIndex();
}

// Sends a reply that answers no request, to show the client's reaction to a state that is hard to
// bring about by play.
template <class Reply>
void push(Game& game, typename Reply::State state) {
  Reply reply;
  reply.set_state(state);
  game.editPlayer([&](standin::Player& player) { player.send(reply); });
  game.advance(0.2);
}

TEST_F(LoginJourney, ATapCompletesThePrologueWhichThenWaits) {
  game.loginAs(players::newcomer());
  game.advance(1);
  // After one second the text is still being written out, so it is shorter than the full story
  // until the tap completes it.
  EXPECT_LT(game.textOf("storyText").size(), _tr("battle_story_start").size());
  game.tapAt({320, 300});
  EXPECT_EQ(game.textOf("storyText"), _tr("battle_story_start"));
  game.advance(5);
  EXPECT_TRUE(game.shows("StoryPrintView"));
  game.picture("login/prologue");
}

TEST_F(LoginJourney, AStoryPageWrapsItsLinesAndMovesOnByItself) {
  game.loginAs(players::fresh());
  // Three Latin letters and 17 wide characters do not fit into the width of 520, and without
  // spaces the line has to break between two characters.
  std::string page = "Lv1";
  for (int count = 0; count < 17; ++count) page += "关";
  runningScene().replaceView(make<StoryPrintView>(page, false), {.hideBars = true});
  // The page is still there after 2.9 seconds and has given way at 3.3, so it turns by itself at
  // about three.
  game.advance(2.9);
  EXPECT_THAT(game.textOf("storyText"), HasSubstr("关\n关"));
  EXPECT_LE(game.node("storyText").size().width, 520);
  game.advance(0.4);
  EXPECT_TRUE(game.shows("CreatePlayerNameView"));
}

TEST_F(LoginJourney, ARefusedNicknameSaysWhyAndStaysInTheBox) {
  // Takes the name on the server beforehand, for the cases below that expect it to be refused as a
  // duplicate.
  game.server.createAccount(players::fresh().named("常山小将"));
  reachNickname(game);
  struct Case {
    const char *name, *refusal;
    int requests;
  };
  // The last number is the running total of requests, not that of one case. The first four names
  // are refused by the client and leave it at 0; each later one reaches the server and adds one,
  // up to 7.
  for (const auto& [name, refusal, requests] : {Case{"", "empty_name", 0},
                                                {"\u200b\u200d", "empty_name", 0},
                                                {"常山赵子龙也", "name_too_long", 0},
                                                {"常山子龙ABC", "name_too_long", 0},
                                                {"云", "name_too_shot", 1},
                                                {"赵<云>", "invalid_name", 2},
                                                {"常山小将", "is_same_name", 3},
                                                {"常山小将\u200b", "is_same_name", 4},
                                                {"ɢᴍ", "invalid_name", 5},
                                                {"常山\u2800小将", "invalid_name", 6},
                                                // A Kangxi radical and a traditional character.
                                                {"常⼭小將", "is_same_name", 7}}) {
    SCOPED_TRACE(name);
    // Gives the former refusal time to go; otherwise its text could satisfy the check when two
    // cases in a row expect the same one.
    game.advance(4);
    game.fill("nameInputBg", name);
    game.tap("confirmBtn");
    EXPECT_TRUE(game.showsText(_tr(refusal)));
    EXPECT_EQ(typedName(game), name);
    EXPECT_EQ(game.server.countRequests<proto::BindGameNickName>(), requests);
  }
  game.advance(0.3);
  game.picture("login/nickname-taken");

  push<proto::BindGameNickNameResult>(game, proto::BindGameNickNameResult::UNKNOWN);
  EXPECT_TRUE(game.showsText(_tr("system error")));
  EXPECT_FALSE(game.shows("CreateRoleView"));

  game.fill("nameInputBg", "常山赵子龙");
  game.tap("confirmBtn");
  EXPECT_EQ(player().getName(), "常山赵子龙");
  EXPECT_TRUE(game.shows("CreateRoleView"));
}

// The server binds the name, but its answer dies with the line; the next tap on the button hears that the
// name is bound already.
TEST_F(LoginJourney, ANicknameWhoseAnswerWasLostWithTheLineStillLeadsOn) {
  reachNickname(game);
  game.fill("nameInputBg", "常山赵子龙");
  // The answer would need a second, and the line is cut before that. The name is therefore bound
  // on the server while the client still shows the nickname screen.
  game.server.setReplyDelay(1);
  game.tap("confirmBtn");
  game.server.dropConnections();
  game.server.setReplyDelay(0);
  game.advance(2);
  ASSERT_EQ(game.serverPlayer().name(), "常山赵子龙");
  ASSERT_TRUE(game.shows("CreatePlayerNameView"));

  game.tap("confirmBtn");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("CreateRoleView"));
  EXPECT_EQ(player().getName(), "常山赵子龙");
}

TEST_F(LoginJourney, TheDiceSuggestNicknamesAndAChannelHearsOfTheNewRoleOnce) {
  reachNickname(game);
  const std::string first = typedName(game);
  EXPECT_FALSE(first.empty());
  game.picture("login/nickname");
  game.tap("diceBtn");
  const std::string second = typedName(game);
  EXPECT_NE(second, first);

  game.channels.loginChannel = "u9";
  game.tap("confirmBtn");
  EXPECT_EQ(game.serverPlayer().name(), second);
  // The channel must be told the accepted name, that is the second suggestion, and told once.
  EXPECT_THAT(game.device.calls, testing::Contains(HasSubstr("userCreateRole(1, " + second)).Times(1));
}

TEST_F(LoginJourney, TheStartersTurnBySwipingAndTheChosenOneJoins) {
  game.loginAs(players::newcomer().named("玄德"));
  game.advance(2);
  game.picture("login/starter-hint");
  EXPECT_EQ(swipe(game, -200), 0) << "the first touch only takes the hint away";
  game.picture("login/starter-machao");
  // A drag of 30 turns nothing, one of 31 turns one place, and one of 300 still only one. To the
  // right leads from 0 round to 2, to the left from 2 to 0 and then to 1.
  EXPECT_EQ(swipe(game, -30), 0);
  EXPECT_EQ(swipe(game, 31), 2);
  game.picture("login/starter-taishici");
  EXPECT_EQ(swipe(game, -300), 0);
  EXPECT_EQ(swipe(game, -31), 1);

  game.tap("bn_tips");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText("威震逍遥"));
  game.picture("login/starter-skill");
  game.tapAt({320, 700});
  game.advance(0.5);
  game.tap("bn_select");
  EXPECT_FALSE(game.shows("CreateRoleView"));
  EXPECT_GT(player().getCardGiftFlag(), 0);
  ASSERT_EQ(package().getBattleCards().size(), 1);
  EXPECT_EQ(package().getBattleCards()[0]->getName(), "张辽");
}

TEST_F(LoginJourney, TheStarterChoiceOutlivesARefusalAndClosesWhenTheGiftIsTaken) {
  using Reply = proto::NewPlayerCardGiftResultS2C;
  reachStarters(game);
  game.server.holdReplies();
  game.tap("bn_select");
  // Seven seconds outlast the mask that covers the screen during a request.
  game.advance(7);
  game.server.releaseReplies();
  game.advance(0.2);
  EXPECT_FALSE(game.shows("CreateRoleView")) << "a reply that comes after the mask has gone still counts";

  game.close();
  // With a score of 0 a fresh player is asked to choose too, but already has cards, so the choice
  // is refused as a duplicate.
  game.loginAs(players::fresh().with([](standin::Player& player) { player.common().set_score(0); }));
  game.tapAt({320, 500});
  game.tap("bn_select");
  EXPECT_TRUE(game.showsText(_tr("has_same_battle_card")));
  push<Reply>(game, Reply::GIFT_CODE_ERROR);
  EXPECT_TRUE(game.node<Button>("bn_select").isEnabled());
  // An error leaves the button usable for another try, whereas a gift already taken disables it
  // and closes the screen within a second.
  push<Reply>(game, Reply::HAS_GET_GIFT);
  EXPECT_FALSE(game.node<Button>("bn_select").isEnabled());
  game.advance(1);
  EXPECT_FALSE(game.shows("CreateRoleView"));
}

TEST_F(LoginJourney, TheFirstScreensFitEveryShape) {
  for (const auto& [window, shape] : {std::pair{Size(640, 1136), "tall"}, {Size(720, 960), "wide"}}) {
    // Closed first, so that the next login starts with the new window size.
    game.close();
    game.window = window;
    game.loginAs(players::newcomer());
    game.tapAt({320, 300});
    game.picture(std::string("login/prologue-") + shape);
    navigator().go(route::Nickname{});
    game.advance(0.5);
    // Nothing is typed here: the box already holds a suggested name, which is confirmed as it
    // stands.
    game.tap("confirmBtn");
    game.tapAt({320, 500});
    swipe(game, -100);
    game.advance(1);
    game.picture(std::string("login/starter-") + shape);
    game.tap("bn_select");
  }
}

}  // namespace
}  // namespace client
