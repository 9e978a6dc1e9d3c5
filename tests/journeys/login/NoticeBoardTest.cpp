/*
 * Plays the login screen's notice board by swipes and taps: categories and titles, unusable or odd
 * documents, and an answer that arrives too late. A test that needs a special answer prepares the
 * server before launching the game, because the board loads as the login screen opens.
 */
#include "LoginJourney.h"

namespace client {
namespace {

constexpr char kFailure[] = "connect_and_load_notice_fail";

TEST_F(LoginJourney, TheNoticeBoardOpensTitlesAndFlipsPages) {
  const auto swipe = [&](float by) {
    game.fling({320, 300}, {320 + by, 300});
    game.advance(0.5);
  };
  game.launch();
  game.picture("login/intro");
  game.waitFor("noticeCategory");
  swipe(-200);
  game.picture("login/notice-categories");
  game.tap("noticeCategory", 1);
  game.advance(0.5);
  EXPECT_TRUE(game.showsText("桃园结义礼"));

  swipe(200);
  swipe(200);
  game.tapText("主公见面礼");
  EXPECT_TRUE(game.showsText("WELCOME"));
  game.picture("login/notice-page");
  // Opening a title folds the one open before it, and a second tap on the same title folds it too.
  game.tapText("群雄并起，新服开启");
  EXPECT_TRUE(game.showsText("招贤纳士"));
  EXPECT_FALSE(game.showsText("WELCOME"));
  game.tapText("群雄并起，新服开启");
  EXPECT_FALSE(game.shows("LoginNoticeDetailView") || game.showsText("招贤纳士"));

  game.leaveNoticeBoard();
  EXPECT_EQ(runningScene().getLoginNoticeView(), nullptr);
}

TEST_F(LoginJourney, AMissingOrMalformedNoticeDocumentIsReportedAndTheBoardCanBeLeft) {
  // No document, one that is not JSON, and JSON whose list is a number.
  for (const auto& news :
       std::vector<std::optional<std::string>>{std::nullopt, "<html>", R"({"login_notice": 3})"}) {
    game.server.setNews(news);
    game.launch();
    game.waitFor("btnLeaveNotices");
    confirm(kFailure, "notice-failure");
    game.leaveNoticeBoard();
    game.tap("btnRegister");
  }
}

TEST_F(LoginJourney, OddNoticesShowWhatTheyHave) {
  // A type given as text, notices lacking most fields or not being objects, an empty category and
  // a null one.
  game.server.setNews(R"({"login_notice": [{"type": "1.6", "notice": [{"state": 4}, 7, {"title": "檄文"}]},
                                           {"type": 99, "notice": []}, null]})");
  game.launch();
  game.waitFor("noticeCategory");
  game.picture("login/notice-odd");
  game.tap("noticeCategory", 2);
  game.advance(0.5);
  game.tapAt({320, 700});
  for (int page = 0; page < 2; ++page) {
    game.fling({200, 300}, {400, 300});
    game.advance(0.5);
  }
  game.tapText("檄文");
}

TEST_F(LoginJourney, AnAnswerAfterTheBoardGaveUpIsDropped) {
  game.server.http.isPaused = true;
  game.launch();
  game.waitForText(_tr(kFailure), 10);
  // Released only after the failure is on show, so the answer meets a board that has stopped
  // waiting.
  game.server.http.isPaused = false;
  game.advance(1);
  EXPECT_FALSE(game.shows("noticeCategory"));
  game.tapAt({5, 5});
  confirm(kFailure);
  EXPECT_FALSE(game.shows("LoginNoticeView"));
}

}  // namespace
}  // namespace client
