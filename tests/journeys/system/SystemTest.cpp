/*
 * Plays the system screen as a player would, and checks what each tap leaves behind in the audio,
 * the player's balances, the calls recorded by the device and the requests counted by the server.
 * A journey logs in, opens the screen by the bottom menu, and reaches a switch through its row,
 * because rows share button names. Popups are matched by their translation key, so confirm both
 * checks the outcome and clears the way for the next tap. Settings and config rows that shape the
 * screen are changed before it is opened.
 */
#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Net.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "config/login.pb.h"
#include "config/player.pb.h"
#include "engine/audio/Audio.h"
#include "journeys/system/SystemJourney.h"
#include "protocol/system.pb.h"
#include "standin/player/Player.h"

namespace client {
using namespace engine;
using testing::Contains;
using testing::HasSubstr;
namespace {

TEST_F(SystemJourney, MusicSwitchedOffStaysOffAfterARestart) {
  loginAs(players::fresh());
  openSystem();
  EXPECT_TRUE(Audio::Instance().isMusicPlaying());
  game.tap(inRow(SettingsRow::Music, "btnClose"));
  EXPECT_FALSE(Audio::Instance().isMusicPlaying());
  picture("system");

  // The second login takes game.account() instead of a new preset, so the same player returns and
  // the choice can be seen to last. The sound check then shows that switching off the music left
  // the effects on.
  game.close();
  loginAs(game.account());
  openSystem();
  EXPECT_FALSE(Audio::Instance().isMusicPlaying());
  EXPECT_TRUE(SoundManager::Instance().isSoundOn());
  game.tap(inRow(SettingsRow::Music, "btnOpen"));
  EXPECT_TRUE(Audio::Instance().isMusicPlaying());
  game.tap(inRow(SettingsRow::Announcement, "btnChaKan"));
  game.leaveNoticeBoard();
  game.tap("btnBack");
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

TEST_F(SystemJourney, ANoticeScrollsOverTheSystemScreenOnceTheCitysHintHasPassed) {
  loginAs(players::fresh());
  openSystem();
  game.server.announce("新区「一飞冲天」今日开启！");
  game.waitForText("新区「一飞冲天」今日开启！");
  game.advance(4);
  game.picture("login/ticker");
}

TEST_F(SystemJourney, TheSettingsFollowThePlatform) {
  using enum SettingsRow;
  loginAs(players::fresh());
  openSystem();
  game.tap(inRow(KeepAwake, "btnOpen"));
  // On the platform the journey starts with, the tap leaves the lock off. The count below covers
  // the whole list of calls, so exactly two means that this tap made none and each of the two
  // Android taps made one.
  EXPECT_FALSE(gameData().wakeLock().getWakeLockState());
  game.device.platform = shell::Platform::Android;
  game.tap(inRow(KeepAwake, "btnOpen"));
  game.tap(inRow(KeepAwake, "btnClose"));
  EXPECT_THAT(game.device.calls, Contains(HasSubstr("WakeLock")).Times(2));

  game.device.platform = shell::Platform::IPad;
  settings().CDK_ENABLED = false;
  // The rows are worked out from the platform and settings at the moment of the call, so the
  // screen need not be reopened. ElementsAre also fixes their order.
  EXPECT_THAT(SystemSettingsView::rowsOfThisBuild(), testing::ElementsAre(Announcement, SoundEffects, Music));
}

TEST_F(SystemJourney, AGiftCodePaysOnce) {
  loginAs(players::fresh());
  openSystem();
  const int64_t gold = player().getMoney();
  // A refused code leaves the popup open and a successful one closes it, so btnGetAward is tapped
  // only when the popup is gone.
  const auto redeem = [this](const char* code) {
    if (!game.shows("SystemAwardCodeView")) game.tap("btnGetAward");
    game.advance(0.6);
    game.fill("sprite9AwardCode", code);
    game.tap("okHandler");
  };
  // An empty code is stopped before any request leaves.
  redeem("");
  EXPECT_EQ(game.server.countRequests<proto::AwardCodeC2S>(), 0);
  picture("gift-code");
  // The code has the digit 0 where the valid one has the letter O; after the refusal the typed
  // text is still in the field.
  redeem("WELC0ME");
  confirm("active_code_error", "gift-code-wrong");
  EXPECT_TRUE(game.showsText("WELC0ME"));
  redeem("WELCOME");
  confirm("exchange_success");
  EXPECT_FALSE(game.shows("SystemAwardCodeView"));
  redeem("WELCOME");
  confirm("active_code_used_twice");
  // WELCOME was sent twice, so a gain of exactly 100 shows that the second attempt paid nothing.
  EXPECT_EQ(player().getMoney(), gold + 100);

  // A reply with no word at all comes only from a faulty server.
  game.editPlayer([](standin::Player& player) { player.send(proto::AwardCodeResultS2C()); });
  confirm("exchange_fail");
}

TEST_F(SystemJourney, TheJapaneseBuildListsTheAgreementInHalves) {
  loginAs(players::fresh());
  cfg::CharacterInitDataConfig japanese;
  japanese.set_data(3);
  cfg::LoginConfig lateRow;
  lateRow.set_id(64);
  lateRow.set_text("后半");
  AllConfig::Instance().findTable("characterinitdata")->put(static_cast<int>(InitData::Language), &japanese);
  AllConfig::Instance().findTable("login")->put(lateRow.id(), &lateRow);
  openSystem();
  game.tap(inRow(SettingsRow::AgreementFirstHalf, "btnChaKan"));
  EXPECT_THAT(game.textOf("documentScroll"), testing::Not(HasSubstr("后半")));
  game.tap("btnCloseDocument");
  game.tap(inRow(SettingsRow::AgreementSecondHalf, "btnChaKan"));
  // Row 64 belongs to the second half only, and equality rather than a substring shows that no
  // other row's text is there.
  EXPECT_EQ(game.textOf("documentScroll"), "后半");
  game.close();
}

TEST_F(SystemJourney, AGuestBindsAnAccountThatThenLeadsToTheSamePlayer) {
  // This account exists only to own a name that the guest will later try to take.
  const auto rival = game.server.createAccount(players::fresh());
  loginAs(players::fresh());
  openSystem();
  showRows({SettingsRow::Account, SettingsRow::CustomerService});
  game.tap("btnChaKan");
  picture("contact");
  game.tap("closeHandler");
  game.tap("btnExit");
  confirm("return_login_view?");
  game.advance(2);
  if (game.shows("LoginNoticeView")) game.leaveNoticeBoard();

  // A guest is made without the login screen, which would take the new player into the intro, so the
  // system screen is reached by its route.
  account().reset();
  account().setCentreName("");
  net().connect();
  game.advance(1);
  account().reqFastCreate();
  game.advance(1);
  const int64_t guest = player().getId();
  navigator().go(route::System{});
  showRows({SettingsRow::Account});
  game.tap("btnBinding");
  game.advance(0.6);
  // Gives the text of the error label, or an empty string when none is shown. Refusals told in a
  // popup therefore have to be checked with confirm after the call.
  const auto bind = [this](const std::string& name, const char* password, const char* repetition) {
    game.fill("bindName", name);
    game.fill("bindPassword", password);
    game.fill("bindRepetition", repetition);
    submit("okHandler");
    return game.shows("labelError") ? game.textOf("labelError") : "";
  };
  // Each attempt mends the fault of the one before, so each check is reached in turn: the name,
  // then the password's length, then the repetition.
  EXPECT_EQ(bind("liubei", "taoyuan", "taoyuan"), _tr("system_bind_bad_mail"));
  EXPECT_EQ(bind("liubei@shu.test", "short", "short"), _tr("system_bind_bad_password"));
  EXPECT_EQ(bind("liubei@shu.test", "taoyuan", "taoyuen"), _tr("psw_not_identical"));
  picture("system-binding");
  bind(rival.name, "taoyuan", "taoyuan");
  confirm("login_error_msg_name_taken");
  bind("liubei@shu.test", "taoyuan", "taoyuan");
  confirm("account_binding_ok");

  game.close();
  loginAs(support::StandinHost::Account{.name = "liubei@shu.test", .password = "taoyuan"});
  // The id noted before the binding proves that the new login leads to the guest's own player.
  EXPECT_EQ(player().getId(), guest);
}

TEST_F(SystemJourney, TheFirstShareOfADayIsRewarded) {
  loginAs(players::fresh());
  game.device.platform = shell::Platform::Windows;
  settings().IOS_SHARE_ENABLED = true;
  openSystem();
  picture("share");
  // Read once, before both shares. With 500 coins and 100 promised, both passes expect 600, so the
  // second share must add nothing.
  const int64_t coins = player().getCoin();
  for (const std::string result : {"share-rewarded", "share-thanks"}) {
    game.tap("shareBanner");
    picture("share-offer");
    const int promised = std::stoi(game.textOf("lb_text_2"));
    game.tap("onShareClick");
    EXPECT_THAT(game.device.calls.back(), HasSubstr("sendPhotoContent(filePath=/"));
    // Plays the platform's answer to the share; the outcome is looked at only after it.
    game.device.iosHandler();
    picture(result);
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
