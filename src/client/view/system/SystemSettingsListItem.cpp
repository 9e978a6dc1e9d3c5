/*
 * Builds a settings row from a layout shared by all kinds of row and makes visible what the row's
 * type needs. The table of looks gives the title and the button; a row without a button gets a
 * switch, whose state is read from the sound manager or the wake lock. The handlers are bound
 * whatever the type, so those that serve several kinds of row test the type themselves. Gift codes
 * and account binding are passed on to the system screen, which opens their popups.
 */
#include "client/view/system/SystemSettingsListItem.h"

#include <map>

#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/intro/RegistDocumentView.h"
#include "client/view/login/notice/LoginNoticeView.h"
#include "client/view/system/SystemContactView.h"
#include "client/view/system/SystemView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "shell/device/Device.h"
#include "shell/store/KeyValueStore.h"

namespace client {
using namespace engine;
using enum SettingsRow;
namespace {

// The switches outlive the session.
void storeSwitch(const char* key, bool isOn) {
  auto& store = shell::KeyValueStore::Instance();
  store.setString(key, isOn ? "true" : "false");
  store.flush();
}

constexpr int kNoticeBoardZ = 1000;
constexpr char kGuestMark = '#';

struct Look {
  const char* title;
  const char* button = nullptr;  // A row without one has a switch.
  const char* titleFrame = nullptr;
};

// Each SettingsRow value needs an entry here, since the constructor looks it up with at(), which
// throws when there is none. The agreement halves borrow the announcement's title sprite and give
// it another frame.
const std::map<SettingsRow, Look> kLooks = {
    {SettingsRow::Account, {"spriteTitleAcount", "btnExit"}},
    {SoundEffects, {"spriteTitleSoundEffect"}},
    {Music, {"spriteTitleMusic"}},
    {GiftCode, {"spriteAwardCodeTitle", "btnGetAward"}},
    {Announcement, {"spriteGongGaoTitle", "btnChaKan"}},
    {CustomerService, {"spriteKeFuTitle", "btnChaKan"}},
    {KeepAwake, {"spriteAutoLockTitle"}},
    {AgreementFirstHalf, {"spriteGongGaoTitle", "btnChaKan", "#system-image-user1.png"}},
    {AgreementSecondHalf, {"spriteGongGaoTitle", "btnChaKan", "#system-image-user2.png"}},
};

// A guest is told by the '#' at the start of the account name, and counts as unbound as long as
// the centre name is empty.
bool isUnboundGuest() {
  const auto& account = gameData().getCurrentAccount();
  return account.getName().starts_with(kGuestMark) && account.getCentreName().empty();
}

void keepAwake(bool wantsOn) {
  WakeLock& lock = gameData().wakeLock();
  wantsOn ? lock.openWakeLock() : lock.closeWakeLock();
  // The switch is redrawn from getWakeLockState() right after this, and on Android that state is
  // set here by hand.
  if (shell::device().isAndroid()) lock.setWakeLockState(wantsOn);
}

void showAgreement(RegistDocumentView::Kind kind) { ModalPopup::open<RegistDocumentView>(nullptr, kind); }

}  // namespace

SystemSettingsListItem::SystemSettingsListItem(SystemView& screen, SettingsRow type)
    : BaseView("settingsRow" + std::to_string(static_cast<int>(type))), _type(type) {
  setDelegate(&screen);
  engine::LayoutBinding binding(*this);
  binding.on("onOpenHandler", [this] { flip(true); }).on("onCloseHandler", [this] { flip(false); });
  binding.on("onClickAwardCodeHanler", [this] { getDelegate()->popupAwardCode(); });
  binding.on("onBindingHandler", [this] { getDelegate()->popupBinding(); });
  binding.on("onClickViewHandler", this, &SystemSettingsListItem::onClickViewHandler);
  binding.on("onExitHandler", this, &SystemSettingsListItem::onExitHandler);
  _layout =
      addChild(engine::Layouts::Instance().load("SystemSettingsListItem.ccbi", binding.requireEveryOutlet()));
  setSize(_layout->size());

  const Look& look = kLooks.at(type);
  auto& title = _layout->get<Sprite>(look.title);
  title.setVisible(true);
  if (look.titleFrame) title.setFrame(look.titleFrame);
  if (!look.button) {
    showSwitch(isOn());
  } else {
    // An unbound guest is offered the binding button in place of the exit button.
    _layout->get(type == SettingsRow::Account && isUnboundGuest() ? "btnBinding" : look.button)
        .setVisible(true);
  }
}

bool SystemSettingsListItem::isOn() const {
  // Types other than KeepAwake and Music get the sound state, so the answer means something for
  // switch rows only. The constructor asks just when the look has no button.
  if (_type == KeepAwake) return gameData().wakeLock().getWakeLockState();
  return _type == Music ? SoundManager::Instance().isMusicOn() : SoundManager::Instance().isSoundOn();
}

void SystemSettingsListItem::showSwitch(bool isOn) {
  // One of the two buttons shows at a time: btnClose while the setting is on, btnOpen while it is
  // off.
  _layout->get("btnClose").setVisible(isOn);
  _layout->get("btnOpen").setVisible(!isOn);
}

void SystemSettingsListItem::flip(bool wantsOn) {
  // Music and sound are toggled from their present state, and the toggle's result is what gets
  // stored; only the wake lock follows wantsOn. That is why the switch is redrawn from isOn() and
  // not from the argument.
  if (_type == Music) storeSwitch(SoundManager::kMusicKey, SoundManager::Instance().toggleMusic());
  if (_type == SoundEffects) storeSwitch(SoundManager::kSoundKey, SoundManager::Instance().toggleSnd());
  if (_type == KeepAwake) keepAwake(wantsOn);
  showSwitch(isOn());
}

void SystemSettingsListItem::onClickViewHandler() {
  if (_type == Announcement) runningScene().addChildView(make<LoginNoticeView>(), kNoticeBoardZ);
  if (_type == CustomerService) runningScene().addChildView(make<SystemContactView>());
  if (_type == AgreementFirstHalf) showAgreement(RegistDocumentView::Kind::FirstHalf);
  if (_type == AgreementSecondHalf) showAgreement(RegistDocumentView::Kind::SecondHalf);
}

void SystemSettingsListItem::onExitHandler() {
  // Nothing changes until the question is confirmed; only then does the player go to the login
  // screen, with the logout flag set.
  prompts().ask({.text = _tr("return_login_view?"),
                 .onConfirm = {this, [] { navigator().go(route::Login{.logout = true}); }}});
}

}  // namespace client
