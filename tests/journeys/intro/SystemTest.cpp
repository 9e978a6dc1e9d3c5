/*
 * Exercises the system screen and what its rows lead to: sound, wake lock, notices, gift codes,
 * the agreement, account binding and sharing. Helpers open the screen from the city, pick a button
 * inside a given row or replace the listed rows. As the rows depend on platform, settings and
 * language, several tests change these first, and the order matters where the list is built on
 * opening. Results are checked in the client's model, in the calls recorded by the device and in
 * the server's request count.
 */
#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/manager/SoundManager.h"
#include "client/model/Routes.h"
#include "client/view/system/SystemSettingsView.h"
#include "client/view/system/SystemView.h"
#include "config/login.pb.h"
#include "config/player.pb.h"
#include "engine/audio/Audio.h"
#include "engine/widget/ScrollView.h"
#include "journeys/login/LoginJourney.h"
#include "protocol/system.pb.h"
#include "standin/player/Player.h"

namespace client {
using namespace engine;
using support::Game;
using testing::Contains;
using testing::HasSubstr;
namespace {

void openSystem(Game& game) {
  game.advance(1);
  // Clears whatever lies over the city, which would otherwise catch the drag along the bottom bar
  // that brings the sixth entry into reach.
  runningScene().getDisplayContainer().removeAllChildren();
  game.drag({540, 60}, {200, 60});
  game.advance(1);
  game.tap("bottomEntry6");
  game.advance(0.5);
}

// Buttons of different rows share names such as btnOpen, so the search starts from the row's own
// node. The button must exist, as the result is dereferenced.
Node& inRow(Game& game, SettingsRow row, const char* name) {
  return *game.node("settingsRow" + std::to_string(static_cast<int>(row))).find(name);
}

// Shows rows that no build lists.
void showRows(Game& game, std::vector<SettingsRow> rows) {
  SystemView& screen = *game.find<SystemView>();
  screen.getListContainer().removeAllChildren();
  screen.getListContainer().add<SystemSettingsView>(screen, std::move(rows));
}

void picture(Game& game, const std::string& name) {
  game.advance(0.6);
  game.picture("login/" + name);
}

TEST_F(LoginJourney, MusicSwitchedOffStaysOffAfterARestart) {
  game.loginAs(players::fresh());
  openSystem(game);
  EXPECT_TRUE(Audio::Instance().isMusicPlaying());
  game.tap(inRow(game, SettingsRow::Music, "btnClose"));
  EXPECT_FALSE(Audio::Instance().isMusicPlaying());
  picture(game, "system");

  // Closing and logging in with the same account shows that the choice was stored, and the next
  // checks that it left the sound effects alone.
  game.close();
  game.loginAs(game.account());
  openSystem(game);
  EXPECT_FALSE(Audio::Instance().isMusicPlaying());
  EXPECT_TRUE(SoundManager::Instance().isSoundOn());
  game.tap(inRow(game, SettingsRow::Music, "btnOpen"));
  EXPECT_TRUE(Audio::Instance().isMusicPlaying());
  game.tap(inRow(game, SettingsRow::Announcement, "btnChaKan"));
  game.leaveNoticeBoard();
  game.tap("btnBack");
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

TEST_F(LoginJourney, ANoticeScrollsOverTheSystemScreenOnceTheCitysHintHasPassed) {
  game.loginAs(players::fresh());
  openSystem(game);
  game.server.announce("新区「一飞冲天」今日开启！");
  game.waitForText("新区「一飞冲天」今日开启！");
  game.advance(4);
  game.picture("login/ticker");
}

TEST_F(LoginJourney, TheSettingsFollowThePlatform) {
  using enum SettingsRow;
  game.loginAs(players::fresh());
  openSystem(game);
  // Off Android the tap must do nothing. The two calls counted below belong to the two taps made
  // after the platform changed, so a call made here would raise the count to three.
  game.tap(inRow(game, KeepAwake, "btnOpen"));
  EXPECT_FALSE(gameData().wakeLock().getWakeLockState());
  game.device.platform = shell::Platform::Android;
  game.tap(inRow(game, KeepAwake, "btnOpen"));
  game.tap(inRow(game, KeepAwake, "btnClose"));
  EXPECT_THAT(game.device.calls, Contains(HasSubstr("WakeLock")).Times(2));

  game.device.platform = shell::Platform::IPad;
  settings().CDK_ENABLED = false;
  // The exact list also proves absences: no KeepAwake row on this platform, and no gift code row
  // once CDK_ENABLED is off.
  EXPECT_THAT(SystemSettingsView::rowsOfThisBuild(), testing::ElementsAre(Announcement, SoundEffects, Music));
}

TEST_F(LoginJourney, AGiftCodePaysOnce) {
  game.loginAs(players::fresh());
  openSystem(game);
  const int64_t gold = player().getMoney();
  // A wrong code leaves the entry popup open and a right one closes it, so it is opened only when
  // needed.
  const auto redeem = [this](const char* code) {
    if (!game.shows("SystemAwardCodeView")) game.tap("btnGetAward");
    game.advance(0.6);
    game.fill("sprite9AwardCode", code);
    game.tap("okHandler");
  };
  redeem("");
  EXPECT_EQ(game.server.countRequests<proto::AwardCodeC2S>(), 0);
  picture(game, "gift-code");
  // Written with a zero in place of the letter O; the popup stays and keeps the text for
  // correction.
  redeem("WELC0ME");
  confirm("active_code_error", "gift-code-wrong");
  EXPECT_TRUE(game.showsText("WELC0ME"));
  redeem("WELCOME");
  confirm("exchange_success");
  EXPECT_FALSE(game.shows("SystemAwardCodeView"));
  redeem("WELCOME");
  confirm("active_code_used_twice");
  // Three codes were sent, but only one paid its 100.
  EXPECT_EQ(player().getMoney(), gold + 100);

  // A result with no field set must be reported as a failure, not taken for a success.
  game.editPlayer([](standin::Player& player) { player.send(proto::AwardCodeResultS2C()); });
  confirm("exchange_fail");
}

TEST_F(LoginJourney, TheAgreementOpensFromTheRegistrationAgainAndAgain) {
  reachLoginScreen();
  game.tapText(_tr("login_register"));
  // The second round shows that the document can be opened again after it has been closed.
  for (int time = 0; time < 2; ++time) {
    game.tap("bn_accept");
    picture(game, "agreement");
    auto& scroll = game.node<ScrollView>("documentScroll");
    game.drag(scroll, {0, 200});
    EXPECT_GT(scroll.offset().y, scroll.minOffset().y);
    game.tap("btnCloseDocument");
  }
}

TEST_F(LoginJourney, TheJapaneseBuildListsTheAgreementInHalves) {
  game.loginAs(players::fresh());
  cfg::CharacterInitDataConfig japanese;
  // The language value 3 makes the list offer the agreement as two rows.
  japanese.set_data(3);
  cfg::LoginConfig lateRow;
  // Row 64 belongs to the second half: its text is missing from the first and is all that the
  // second shows.
  lateRow.set_id(64);
  lateRow.set_text("后半");
  AllConfig::Instance().findTable("characterinitdata")->put(static_cast<int>(InitData::Language), &japanese);
  AllConfig::Instance().findTable("login")->put(lateRow.id(), &lateRow);
  openSystem(game);
  game.tap(inRow(game, SettingsRow::AgreementFirstHalf, "btnChaKan"));
  EXPECT_THAT(game.textOf("documentScroll"), testing::Not(HasSubstr("后半")));
  game.tap("btnCloseDocument");
  game.tap(inRow(game, SettingsRow::AgreementSecondHalf, "btnChaKan"));
  EXPECT_EQ(game.textOf("documentScroll"), "后半");
  game.close();
}

TEST_F(LoginJourney, AGuestBindsAnAccountThatThenLeadsToTheSamePlayer) {
  // Exists only so that its name is already taken when the guest tries to bind it.
  const auto rival = game.server.createAccount(players::fresh());
  game.loginAs(players::fresh());
  openSystem(game);
  showRows(game, {SettingsRow::Account, SettingsRow::CustomerService});
  game.tap("btnChaKan");
  picture(game, "contact");
  game.tap("closeHandler");
  game.tap("btnExit");
  confirm("return_login_view?");
  game.advance(2);
  if (game.shows("LoginNoticeView")) game.leaveNoticeBoard();

  // The old account is forgotten before the new connection, so that the request below creates a
  // guest instead of returning to the former player.
  account().reset();
  account().setCentreName("");
  net().connect();
  game.advance(1);
  account().reqFastCreate();
  game.advance(1);
  const int64_t guest = player().getId();
  navigator().go(route::System{});
  showRows(game, {SettingsRow::Account});
  game.tap("btnBinding");
  game.advance(0.6);
  // Returns the text of the error label, or an empty string if none is shown. Refusals that come
  // as a message box are checked by confirm() instead.
  const auto bind = [this](const std::string& name, const char* password, const char* repetition) {
    game.fill("bindName", name);
    game.fill("bindPassword", password);
    game.fill("bindRepetition", repetition);
    submit("okHandler");
    return game.shows("labelError") ? game.textOf("labelError") : "";
  };
  // These three are refused on the form itself: no mail address, too short a password, and a
  // repetition that differs by one letter.
  EXPECT_EQ(bind("liubei", "taoyuan", "taoyuan"), _tr("system_bind_bad_mail"));
  EXPECT_EQ(bind("liubei@shu.test", "short", "short"), _tr("system_bind_bad_password"));
  EXPECT_EQ(bind("liubei@shu.test", "taoyuan", "taoyuen"), _tr("psw_not_identical"));
  picture(game, "system-binding");
  bind(rival.name, "taoyuan", "taoyuan");
  confirm("login_error_msg_name_taken");
  bind("liubei@shu.test", "taoyuan", "taoyuan");
  confirm("account_binding_ok");

  game.close();
  game.loginAs(support::StandinHost::Account{.name = "liubei@shu.test", .password = "taoyuan"});
  // Logging in by the bound name must lead to the id that the guest had, not to a new player.
  EXPECT_EQ(player().getId(), guest);
}

TEST_F(LoginJourney, TheFirstShareOfADayIsRewarded) {
  game.loginAs(players::fresh());
  game.device.platform = shell::Platform::Windows;
  settings().IOS_SHARE_ENABLED = true;
  openSystem(game);
  picture(game, "share");
  const int64_t coins = player().getCoin();
  // The first share pays and the second only thanks. Both rounds expect the same total: with 500
  // promised, the coins from before the loop plus 500.
  for (const std::string result : {"share-rewarded", "share-thanks"}) {
    game.tap("shareBanner");
    picture(game, "share-offer");
    const int promised = std::stoi(game.textOf("lb_text_2"));
    game.tap("onShareClick");
    EXPECT_THAT(game.device.calls.back(), HasSubstr("sendPhotoContent(filePath=/"));
    // The recorded share call does not answer by itself, so the test runs the handler that reports
    // the share as finished.
    game.device.iosHandler();
    picture(game, result);
    EXPECT_EQ(game.shows("lb_text_5"), result == "share-thanks");
    EXPECT_EQ(player().getCoin(), coins + promised);
    game.tap("onShareClick");
    game.advance(3);
  }
  game.tap("tab2");
  EXPECT_TRUE(game.shows("btnGetAward"));
}

}  // namespace
}  // namespace client
