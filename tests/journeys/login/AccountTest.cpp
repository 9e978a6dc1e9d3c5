/*
 * Drives the login screen as a player would, against a simulated server, and checks what is shown,
 * stored and sent. Every test goes through reachLoginScreen, which launches the game and leaves
 * the notice board; a second call in the same test plays the next start, which must find what the
 * earlier one stored. Settings that a launch should pick up, such as the window or the download
 * channel, are therefore made before it. submit waits until loading is over and confirm waits for
 * its popup, so the assertions after them read a finished state.
 */
#include "LoginJourney.h"
#include "base/Files.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "shell/http/Http.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"

#include <nlohmann/json.hpp>

namespace client {
namespace {

using testing::HasSubstr;

TEST_F(LoginJourney, AFreshInstallGetsInWithATemporaryAccount) {
  reachLoginScreen();
  game.picture("login/first-choice");
  submit("btnFastRegister");
  confirm("login_tip", "bind-reminder");
  game.picture("login/title");

  game.tap("btnEnter");
  EXPECT_GT(account().getId(), 0);
  EXPECT_TRUE(game.shows("StoryPrintView"));
  EXPECT_FALSE(game.shows("btnEnter"));
  EXPECT_FALSE(runningScene().isLoading());
  // The values are read from the account after it has entered, so the log is searched for the very
  // credentials this run used.
  for (const std::string& secret :
       {account().getPassword(), account().getSign(), account().getCentrePassword()}) {
    EXPECT_FALSE(game.log().contains(secret));
  }
}

TEST_F(LoginJourney, TheTitleFitsEveryScreen) {
  // The two windows differ in shape, 640/1136 being about 0.56 and 720/960 exactly 0.75, so the
  // layout has to cope with a narrow and a wide ratio.
  for (const engine::Size window : {engine::Size{640, 1136}, engine::Size{720, 960}}) {
    game.window = window;
    reachLoginScreen();
    game.tap("btnCloseLogin");
    game.advance(2);
    game.picture(fmt::format("login/title-{}x{}", window.width, window.height));
    // Brings the login panel back. With no account made so far, it must offer the quick
    // registration in either window.
    game.tap("btnAccountMgr");
    EXPECT_TRUE(game.shows("btnFastRegister"));
  }
}

TEST_F(LoginJourney, TheTitleIsLaidOutAgainWhenTheWindowIsResized) {
  // Writes each node's name and bounds as one text, so a failed comparison names the node that
  // moved. The comparison is exact, without tolerance.
  const auto places = [&] {
    std::vector<std::string> bounds;
    for (const char* name : {"versionCode", "btnAccountMgr", "menu_serverSelect"}) {
      const auto box = game.node(name).worldBounds();
      bounds.push_back(fmt::format("{} at {},{} {}x{}", name, box.x, box.y, box.width, box.height));
    }
    return bounds;
  };

  const engine::Size tall{640, 1136};
  game.window = tall;
  reachLoginScreen();
  game.tap("btnCloseLogin");
  game.advance(2);
  // The reference: where the nodes stand when the game has started in the tall window.
  const auto started = places();

  game.window = {640, 960};
  reachLoginScreen();
  game.tap("btnCloseLogin");
  game.advance(2);
  // Only the height changes, from 960 to 1136, and the game is not launched again. Nodes still
  // placed for the short window would not match the reference.
  engine::Director::Instance().setOutput(tall, tall);
  // The title is entered again, as at a start.
  game.leaveNoticeBoard();
  game.tap("btnCloseLogin");
  game.advance(2);
  EXPECT_EQ(places(), started);
  game.picture("login/title-resized-to-640x1136");
}

TEST_F(LoginJourney, ARestartRemembersServerAndAccount) {
  reachLoginScreen();
  makeTemporaryAccount();
  EXPECT_EQ(game.textOf("label_curServer"), "1区   一飞冲天   [推荐]");
  game.tap("menu_serverSelect");
  game.picture("login/servers");
  // Picks another server than the preselected first one, so that finding it after the restart
  // cannot be mere default behaviour.
  game.tapText("3区   官渡争锋   [流畅]");
  game.enterGame();
  // Copied before the restart, because account() looks up the current account at each call and
  // would afterwards answer for the new run.
  const int64_t id = account().getId();
  const std::string name = account().getCentreName();

  reachLoginScreen();
  EXPECT_EQ(game.textOf("label_tmpAcount_name"), name);
  game.picture("login/temporary-manager");
  game.tap("onOpenUsernameListHandler");
  game.picture("login/account-list");
  game.tap("onClickCurrentTmpUserName");
  game.tap("onClickTmpUserNameLogin");
  confirm("login_tip");
  // Compares the server's name alone, so the area number and the load tag around it do not matter
  // here.
  EXPECT_THAT(game.textOf("label_curServer"), HasSubstr("官渡争锋"));

  game.tap("menu_serverSelect");
  // Area 2 is chosen but never entered. The shortcut to the last server must still lead to area 3,
  // the one the first run played on.
  game.tapText("2区   桃园结义   [繁忙]");
  EXPECT_EQ(gameData().servers().getCurNetItem().area, 2);
  game.tap("menu_serverSelect");
  game.tap("onClickLastestSelectedSever");
  EXPECT_EQ(gameData().servers().getCurNetItem().area, 3);
  game.enterGame();
  EXPECT_EQ(net().getUserId(), id);
}

TEST_F(LoginJourney, RegistrationChecksItsFormAndTakesOnlyAFreeName) {
  // Made directly on the server, so that its name is already taken when the form tries it in the
  // last case.
  const auto other = game.server.createAccount(players::fresh());
  game.channels.downloadChannel = "appstore";
  reachLoginScreen();
  game.tap("btnRegister");
  // Opening the form must not complain yet; the complaints belong to a submitted form.
  EXPECT_FALSE(game.showsText(_tr("pls_input_correct_mail")));

  struct Case {
    std::string name, password, repetition, complaint;
  };
  // Each row gets past the check that stopped the row before, which fixes the order of the checks.
  // "liubei" fails as an address although its passwords agree, and "peach" with "plum" gets as far
  // as the comparison. In the fifth row one added letter takes the password from 15 to 16 bytes in
  // UTF-8; without that letter it is accepted below. The last row has nothing wrong in its form
  // and fails only because the name is taken.
  for (const Case& typed :
       std::vector<Case>{{"liubei", "x", "x", "pls_input_correct_mail"},
                         {"liubei@shu.cn", "", "", "empty_psw"},
                         {"liubei@shu.cn", "peach", "", "pls_input_psw2"},
                         {"liubei@shu.cn", "peach", "plum", "psw_not_identical"},
                         {"liubei@shu.cn", "桃园三结义a", "桃园三结义a", "pls_input_correct_psw"},
                         {other.name, "peach", "peach", "login_error_msg_name_taken"}}) {
    fillRegistration(typed.name, typed.password, typed.repetition);
    submit("btnRegisterWithInfo");
    EXPECT_EQ(game.textOf("labelRegError"), _tr(typed.complaint));
  }
  game.picture("login/register");
  EXPECT_FALSE(account().getIsRegisted());

  // The handler is a toggle: the first tap withdraws the agreement and disables the button, the
  // second gives it back. Without the second tap the submit below would meet a disabled button.
  game.tap("clickAgreeHandler");
  EXPECT_FALSE(game.node<engine::Button>("btnRegisterWithInfo").isEnabled());
  game.tap("clickAgreeHandler");
  fillRegistration("liubei@shu.cn", "桃园三结义", "桃园三结义");
  submit("btnRegisterWithInfo");
  EXPECT_EQ(game.textOf("lblAccount"), "liubei@shu.cn");
  // Exactly one call is expected, so the six refused attempts above must not have been reported as
  // registrations.
  EXPECT_THAT(game.device.calls, testing::ElementsAre("TalkingDataSdk.onRegisterLua(account=liubei@shu.cn)"));

  reachLoginScreen();
  // Nothing has been typed since the restart: the password comes from what was stored, and
  // btnLogin is then submitted with it as it stands.
  EXPECT_EQ(game.node<engine::EditBox>("bgPassword").text(), "桃园三结义");
  game.picture("login/login-form");
  submit("btnLogin");
  game.tap("btnEnter");
  EXPECT_GT(net().getUserId(), 0);
}

TEST_F(LoginJourney, ABoundAccountKeepsItsPlayerThroughALogout) {
  const auto other = game.server.createAccount(players::fresh());
  reachLoginScreen();
  makeTemporaryAccount();
  game.enterGame();
  // The player's id from before the binding. It is compared at the very end, after binding,
  // logout, restart and a new login.
  const int64_t id = account().getId();
  const std::string temporaryName = account().getCentreName();

  reachLoginScreen();
  game.tap("onClickPreBlind");
  fillRegistration(other.name, "peach", "peach");
  submit("btnDoBlind");
  // While binding, a taken name is reported in a popup, not in the form's error label as on
  // registration. The account must keep its temporary name.
  confirm("login_error_msg_name_taken");
  EXPECT_EQ(account().getCentreName(), temporaryName);

  game.tap("onClickPreBlind");
  fillRegistration("13800138000", "peach", "peach");
  game.picture("login/bind");
  submit("btnDoBlind");
  confirm("account_binding_ok");
  EXPECT_EQ(game.textOf("labelMyAccount"), "13800138000");
  game.picture("login/manager");
  game.tap("onClickLogout");
  confirm("confirm_logout", "logout");
  EXPECT_TRUE(game.shows("btnFastRegister"));

  reachLoginScreen();
  // The logout has to outlast the restart, or the old account would simply come back.
  EXPECT_FALSE(account().getIsRegisted());
  logInWith("13800138000", "plum");
  EXPECT_EQ(game.textOf("labelError"), _tr("login_error_msg_wrong_password"));
  game.picture("login/wrong-password");
  logInWith("13800138000", "peach");
  game.tap("btnEnter");
  EXPECT_EQ(account().getId(), id);
}

TEST_F(LoginJourney, ATemporaryAccountThatCannotBeMadeIsReportedAndNotCounted) {
  game.channels.downloadChannel = "appstore";
  reachLoginScreen();
  game.tap("btnCloseLogin");
  game.server.stop();
  // The panel is closed and there is no account, so entering first has to make a temporary one.
  // That request fails here because the server is stopped.
  submit("btnEnter");
  EXPECT_EQ(game.textOf("labelError"), _tr("login_error_msg_network"));
  EXPECT_THAT(game.device.calls, testing::IsEmpty());

  game.server.start();
  submit("btnEnter");
  confirm("login_tip");
  EXPECT_TRUE(account().getIsRegisted());
  // One call after two attempts: only the account that was really made is counted.
  EXPECT_THAT(game.device.calls, testing::SizeIs(1));
}

// A machine that has made its guests of the hour may still register; past its registrations too, each form
// says why, and the same tap goes through an hour later.
TEST_F(LoginJourney, AMachineThatMadeTooManyAccountsIsToldToWaitAndMayTryAgain) {
  // The game's requests and the direct calls below share this address, so they draw on the same
  // allowance.
  constexpr char kThisMachine[] = "127.0.0.1";
  game.server.setPeer(kThisMachine);
  auto& centre = game.server.server().centre();
  // Uses up the hour's guests exactly, without going through the screen, so the game's own request
  // is the first one over the limit.
  for (int guest = 0; guest < standin::AccountCentre::kGuestsAnHour; ++guest)
    centre.mayMakeGuest(kThisMachine);
  reachLoginScreen();
  submit("btnFastRegister");
  EXPECT_EQ(game.textOf("labelError"), _tr("login_error_msg_server_full"));
  EXPECT_TRUE(game.shows("labelError"));
  EXPECT_FALSE(account().getIsRegisted());
  game.picture("login/temporary-refused");

  game.tap("btnRegister");
  fillRegistration("liubei@shu.cn", "桃园三结义", "桃园三结义");
  submit("btnRegisterWithInfo");
  // Registrations have an allowance of their own, which the used-up guests leave untouched.
  EXPECT_EQ(game.textOf("lblAccount"), "liubei@shu.cn") << "registering is no guest";

  const standin::WebSite site(centre, "{}");
  for (int other = 0; other < standin::AccountCentre::kNewAccountsAnHour; ++other)
    site.post("/account/register", fmt::format(R"({{"name": "guanyu{}@shu.cn", "password": "x"}})", other),
              kThisMachine);
  game.tap("btnAccountMgr");
  game.tap("onClickLogout");
  confirm("confirm_logout");
  game.tap("btnRegister");
  fillRegistration("zhangfei@shu.cn", "燕人", "燕人");
  submit("btnRegisterWithInfo");
  EXPECT_EQ(game.textOf("labelRegError"), _tr("login_error_msg_server_full"));
  EXPECT_TRUE(game.shows("labelRegError"));
  game.picture("login/register-refused");

  // Moves the server on by 3600 seconds. The form is still filled in, so the same tap is repeated
  // without typing.
  game.server.skip(3600);
  submit("btnRegisterWithInfo");
  EXPECT_EQ(game.textOf("lblAccount"), "zhangfei@shu.cn");
}

// A site that answers a megabyte of sign is told from the centre by what it gives: the player reads why the
// login failed, and nothing of it is stored.
TEST_F(LoginJourney, ACentreThatAnswersAbsurdCredentialsIsRefusedAndNothingOfThemIsKept) {
  reachLoginScreen();
  // The original handler is copied and captured by value. A reference to the member would make the
  // new handler call itself.
  const auto honest = game.server.http.server;
  game.server.http.server = [honest](const shell::HttpRequest& request) {
    shell::HttpResponse response = honest(request);
    // Answers to other addresses pass unchanged, so only the credentials are absurd and the rest
    // of the exchange stays normal.
    if (!request.url.ends_with("/user")) return response;
    auto body = nlohmann::json::parse(response.body);
    // 1 << 20 is 1,048,576 characters, put into both the sign and the password.
    body["sign"] = body["password"] = std::string(1 << 20, 'k');
    response.body = body.dump();
    return response;
  };
  submit("btnFastRegister");
  EXPECT_EQ(game.textOf("labelError"), _tr("login_error_msg_network"));
  EXPECT_FALSE(account().getIsRegisted());
  for (const auto& file : std::filesystem::recursive_directory_iterator(game.writableFolder())) {
    // Folders are passed over, since a file size has a portable meaning only for regular files.
    if (file.is_regular_file()) {
      // 64 << 10 is 65,536 bytes, a sixteenth of one such credential, so a file that had kept
      // either of them whole would exceed it.
      EXPECT_LT(file.file_size(), 64 << 10) << file.path();
    }
  }
}

TEST_F(LoginJourney, TheBackKeyAsksOnceAndThenQuits) {
  reachLoginScreen();
  game.back();
  game.back();
  // Two presses must leave one question on the screen, not two stacked popups.
  EXPECT_EQ(std::ranges::count(game.texts(), _tr("confirm_quit")), 1);
  EXPECT_FALSE(engine::Director::Instance().isQuitting());
  confirm("confirm_quit", "quit");
  EXPECT_TRUE(engine::Director::Instance().isQuitting());
}

TEST_F(LoginJourney, DamagedStoresKeepTheAccountOrSayWhatWasLost) {
  reachLoginScreen();
  makeTemporaryAccount();
  game.enterGame();
  const int64_t id = account().getId();
  const std::string name = account().getCentreName();

  // Half a settings file: the account is still there, and no quick start is offered over it.
  game.close();
  // The text breaks off after the key, so it is not valid JSON. It is written while the game is
  // closed, for the next launch to find.
  base::writeFileAtomically(game.writableFolder() / "settings.json", R"({"user_name": )");
  reachLoginScreen();
  EXPECT_TRUE(account().getIsRegisted());
  EXPECT_EQ(account().getCentreName(), name);
  EXPECT_FALSE(game.shows("btnFastRegister"));
  game.enterGame();
  EXPECT_EQ(net().getUserId(), id);

  // Half a credentials file: the player hears that this device lost the key, not that they typed it wrong.
  game.close();
  base::writeFileAtomically(game.writableFolder() / "private" / "credentials.json", R"({"user_pass)");
  reachLoginScreen();
  game.enterGame();
  confirm("stored_key_lost", "stored-key-lost");
  EXPECT_FALSE(game.showsText(_tr("wrong_name_or_psw")));

  // A password whose name was lost before names were kept beside it: the next account leaves it alone.
  game.close();
  // This file is valid but holds no name, and the credentials below hold a password without one,
  // so nothing says whose password it is.
  base::writeFileAtomically(game.writableFolder() / "settings.json", "{}");
  base::writeFileAtomically(game.writableFolder() / "private" / "credentials.json",
                            R"({"user_password": "the-only-key"})");
  reachLoginScreen();
  makeTemporaryAccount();
  game.enterGame();
  // Looks for a part of the file only, because the new account's credentials may stand beside the
  // old password.
  EXPECT_THAT(base::readFile(game.writableFolder() / "private" / "credentials.json"),
              HasSubstr("the-only-key"));
}

TEST_F(LoginJourney, AnAccountThatThisDeviceCannotStoreIsNotPlayed) {
  // A file where the credentials' folder should be, as a full or read-only disk would refuse it.
  const auto folder = game.writableFolder() / "private";
  // A regular file of that name keeps a folder from being created there, so the credentials have
  // nowhere to go.
  base::writeFileAtomically(folder, "");
  reachLoginScreen();
  makeTemporaryAccount();
  game.enterGame();
  confirm("account_not_saved", "account-not-saved");
  EXPECT_FALSE(game.shows("StoryPrintView"));
  EXPECT_TRUE(game.shows("btnEnter"));

  // Once the device can keep it, the same account goes on.
  std::filesystem::remove(folder);
  // There is no relaunch between the refusal and this line, so the account is the one still held
  // in memory, and entering again must not make another.
  const int64_t id = account().getId();
  game.enterGame();
  EXPECT_TRUE(game.shows("StoryPrintView"));
  EXPECT_EQ(account().getId(), id);
  EXPECT_TRUE(std::filesystem::exists(folder / "credentials.json"));
}

}  // namespace
}  // namespace client
