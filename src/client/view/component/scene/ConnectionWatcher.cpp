#include "client/view/component/scene/ConnectionWatcher.h"

#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/arena/Arena.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/NetRegister.h"
#include "client/model/quest/Quest.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/Loading.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widget/Button.h"
#include "shell/account/GameEntry.h"
#include "shell/account/UserLogin.h"
#include "shell/device/ChannelManager.h"

namespace client {
using namespace engine;
namespace {

// The login channel that has a login window of its own.
constexpr char kOwnWindowChannel[] = "uc";
constexpr double kOwnWindowDelay = 2;
// These popups are drawn above every other, so no blocker or open card beneath them may take their touches.
// The quit question alone is drawn above them, so it is served before them (at -999999), or a session popup
// that it covers would swallow every tap meant for it.
constexpr int kAboveAllPriority = -999998;
// After this many failed reconnects in a row the popup also offers the login screen, where the player may
// choose another server, or wait and enter again.
constexpr int kFailuresBeforeWayBack = 3;

Guide& guide() { return Guide::Instance(); }

bool isOnLoginScreen() { return navigator().isOn(ControllerType::REGIST_CONTROLLER); }

void exitGame() {
  if (auto* centre = shell::UserLogin::find()) centre->gameExit();
}

void openChannelLogin() {
  if (auto* entry = shell::GameEntry::find()) entry->gotoLoginWin();
}

}  // namespace

ConnectionWatcher::ConnectionWatcher(SceneWithTopBottom& scene) : _scene(scene) {
  auto& centre = notifications();
  centre.observe(EventType::RECONNETING, this, &ConnectionWatcher::reConnectingHandelr);
  centre.observe(EventType::RECONNECT_SUCCESS, this, &ConnectionWatcher::reConnectSuccessHandelr);
  centre.observe(EventType::RECONNECT_FAILED, this, &ConnectionWatcher::reConnectFailedHandelr);
  centre.observe(EventType::FORCE_OFFLINE, this, [this] { forceOfflineHandler(EndedBy::Server); });
  centre.observe(Account::kQuietLogout, this, [this] { forceOfflineHandler(EndedBy::Player); });
  centre.observe(EventType::CLIENT_VERSION_CHANGED, this, &ConnectionWatcher::clientVersionChangedHandler);
}

void ConnectionWatcher::reConnectingHandelr() {
  if (const GuideInfo* running = guide().getCurrentGuideInfo()) {
    guide().setGuideStepIdWhenOffLine(running->getCurrentStep());
  }
  _scene.hideSpinner();
  showReconnectSpinner();
}

void ConnectionWatcher::reConnectSuccessHandelr() {
  _failedReconnects = 0;
  removeSpinners();
  Arena::Instance().setIsSearching(false);
}

void ConnectionWatcher::reConnectFailedHandelr() {
  removeSpinners();
  guide().setGuideLayerTouchEnabled(false);
  if (++_failedReconnects < kFailuresBeforeWayBack) {
    return insist(_tr("network_error_pls_retry"), scene_z::kGuide, {this, &ConnectionWatcher::retry}, false);
  }
  const auto popup =
      PopupView::createTextPopupWithPath({.text = _tr("network_error_pls_retry"),
                                          .leftCallBack = {this, &ConnectionWatcher::retry},
                                          .rightCallBack = {this, &ConnectionWatcher::giveUp}});
  popup->find<Button>("leftMenuItem")->setText(_tr("reconnect_retry"));
  popup->find<Button>("rightMenuItem")->setText(_tr("reconnect_give_up"));
  show(popup, scene_z::kGuide, false);
}

// The connection's end becomes the client's own, and the account stays for the next press of enter.
void ConnectionWatcher::giveUp() {
  _failedReconnects = 0;
  removeSpinners();
  guide().setGuideLayerTouchEnabled(true);
  NetRegister::giveUpReconnecting();
  _scene.getDisplayContainer().removeAllChildren();
  if (isOnLoginScreen()) {
    notifications().post(kResetLoginView);
  } else {
    navigator().go(route::Login{.logout = true});
  }
}

void ConnectionWatcher::retry() {
  showReconnectSpinner();
  guide().setGuideLayerTouchEnabled(true);
  NetRegister::reconnect();
}

void ConnectionWatcher::forceOfflineHandler(EndedBy endedBy) {
  removeSpinners();
  guide().setGuideLayerTouchEnabled(false);
  _scene.getPopupNode().removeAllChildren();
  Achievement::Instance().cleanData();
  NetRegister::endSession();
  guide().removeGuideLayer();
  if (Node* board = _scene.getLoginNoticeView()) board->removeFromParent();
  _scene.setLoginNoticeView(nullptr);
  _scene.getDisplayContainer().removeAllChildren();
  // A login on another device ends this connection, not the account: its credentials may be this device's
  // only key to it, so they stay and the enter button logs in to it again. The player's own logout lets go.
  if (endedBy == EndedBy::Player) gameData().getCurrentAccount().reset();
  guide().setGuideStepIdWhenOffLine(nullptr);

  if (isOnLoginScreen()) {
    notifications().post(kResetLoginView);
  } else {
    navigator().go(route::Login{.logout = true});
  }

  if (endedBy == EndedBy::Server) {
    const auto leave = [] {
      guide().setGuideLayerTouchEnabled(true);
      exitGame();
    };
    insist(_tr("account_force_offline"), scene_z::kSessionPopup, {this, leave});
  } else {
    guide().setGuideLayerTouchEnabled(true);
    guide().reset();
  }
  Quest::Instance().setGlobalMainTaskAwardPopView(nullptr);
}

void ConnectionWatcher::clientVersionChangedHandler() {
  _scene.getDisplayContainer().removeAllChildren();
  guide().setGuideLayerTouchEnabled(false);
  guide().setGuideStepIdWhenOffLine(nullptr);
  insist(_tr("has_new_client_version"), scene_z::kSessionPopup,
         {this, &ConnectionWatcher::leaveForNewVersion});
}

void ConnectionWatcher::leaveForNewVersion() {
  guide().setGuideLayerTouchEnabled(true);
  guide().removeGuideLayer();
  if (!isOnLoginScreen()) navigator().go(route::Login{.logout = true});
  if (shell::ChannelManager::getCurrentLoginChannel() == kOwnWindowChannel) {
    _scene.scheduleOnce(kOwnWindowDelay, openChannelLogin);
  } else {
    exitGame();
  }
}

void ConnectionWatcher::showReconnectSpinner() {
  if (!_loadingshow) _loadingshow = Loading::show(false);
}

void ConnectionWatcher::removeSpinners() {
  if (_loadingshow) _loadingshow->remove();
  _loadingshow.reset();
  _scene.hideSpinner();
}

void ConnectionWatcher::insist(const std::string& text, int z, base::Callback<void()> onConfirm,
                               bool runsGuide) {
  show(PopupView::createTextPopup(text, std::move(onConfirm), true), z, runsGuide);
}

void ConnectionWatcher::show(const std::shared_ptr<PopupView>& popup, int z, bool runsGuide) {
  popup->setTouchCloseEnable(false);
  popup->setEnabledExecuteNewBird(runsGuide);
  popup->setTouchPriority(kAboveAllPriority);
  // An open card stands on a mask, which would hide the popup while the popup keeps the card from closing.
  const bool hasMask = std::ranges::count(_scene.children(), scene_z::kMask, &Node::zOrder) > 0;
  _scene.addChild(popup, hasMask ? scene_z::kMask : z);
}

}  // namespace client
