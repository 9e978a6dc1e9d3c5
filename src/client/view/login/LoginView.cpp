#include "client/view/login/LoginView.h"

#include "client/common/EventType.h"
#include "client/controller/login/LoginController.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/account/Account.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/login/LoginEntry.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/popup/QuitQuestion.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/intro/RegistDocumentView.h"
#include "client/view/login/LoginIntro.h"
#include "client/view/login/notice/LoginNoticeView.h"
#include "engine/action/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Keyboard.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "shell/device/ChannelManager.h"

namespace client {
using namespace engine;
namespace {

constexpr int kOverlayZ = 200;
constexpr double kPulseSeconds = 0.8;
constexpr float kPulseScale = 0.9f;

Account& account() { return gameData().getCurrentAccount(); }

}  // namespace

LoginView::LoginView(LoginController& controller) : BaseView("LoginView") {
  setDelegate(&controller);
  _intro = add<LoginIntro>(base::Callback<void()>(this, &LoginView::endPlayAnim));
  _layout = addChild(loadLayout());
  _displayNode = add();

  _layout->setVisible(false);
  _layout->get<Label>("versionCode").setText(Account::getClientVersion());
  _layout->get("sprite_enter")
      .run(repeatForever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
  _panels.init(*_layout);
  _servers.init(*_layout);
  updateView();
  AccountProviders::Instance().attach(this);
}

std::shared_ptr<Layout> LoginView::loadLayout() {
  LayoutBinding binding(*this, "LoginViewCCB");
  _servers.addCallbacks(binding);
  _panels.addCallbacks(binding);
  binding.on("onClickEnterGame", [this] { _road.onClickEnterGame(); })
      .on("onClickFastRegist", [this] { _road.onClickFastRegist(); })
      .on("onClickLogout", this, &LoginView::onClickLogout)
      .on("alertDocumentHandler", this, &LoginView::alertDocumentHandler)
      .on("loginQQ", [] { AccountProviders::Instance().logInThrough("QQ"); })
      .on("loginWeiXin", [] { AccountProviders::Instance().logInThrough("WEIXIN"); })
      .on("onClickTmpUserNameLogin", [this] {
        remindToBind();
        updateView();
      });
  return Layouts::Instance().load("LoginView.ccbi", binding);
}

void LoginView::onEnter() {
  _road.listen();
  notifications().observe(kResetLoginView, this, &LoginView::reset);
  _playBgm(BGM_LOGIN);
  listenToBackKey(*this, showQuitQuestion);
}

void LoginView::onExit() {
  loginEntry().abandon();
  if (_cover) _cover->removeFromParent();
}

void LoginView::reset() {
  _road.reset();
  loginEntry().abandon();
  _displayNode->removeAllChildren();
  if (_cover) _cover->removeFromParent();
  setVisible(true);
  _layout->setVisible(true);
  endPlayAnim();
}

void LoginView::endPlayAnim() {
  if (std::exchange(_isIntroOver, true)) return;
  runningScene().addChildView(make<LoginNoticeView>());
  _layout->setVisible(true);
  _intro->showLights();
  Guide::Instance().removeGuideLayer();
  if (currentProvider() == Provider::Centre) {
    _panels.openFirstPanel();
  } else {
    AccountProviders::Instance().startSdk(_switchFlag);
  }
}

void LoginView::updateView() {
  const bool mustChooseLogin =
      shell::ChannelManager::getCurrentLoginChannel() == "tencent" && !_loginSdkState;
  _layout->get("node_tencent").setVisible(mustChooseLogin);
  _layout->get("node_loginInfo").setVisible(!mustChooseLogin);
  _panels.refresh();
}

void LoginView::showError(const std::string& text) { onRefused(FormMode::Login, text); }

void LoginView::showStory(const NodePtr& story) {
  _layout->setVisible(false);
  _displayNode->addChild(story, kOverlayZ);
}

void LoginView::coverWith(const NodePtr& overlay) {
  setVisible(false);
  _cover = runningScene().addChildView(overlay);
}

void LoginView::onRefused(FormMode form, const std::string& reason) {
  _panels.forms().showError(form, reason);
}

void LoginView::onVerified() {
  _loginSdkState = true;
  _panels.showVerified();
  updateView();
  if (account().getIsFastCreate()) remindToBind();
}

void LoginView::onBindResult(bool isBound) { _panels.showBindResult(isBound); }

void LoginView::remindToBind() {
  addChild(PopupView::createTextPopup(_tr("login_tip"), {}, true), kOverlayZ);
}

void LoginView::alertDocumentHandler() {
  if (!std::exchange(_documentIsOpen, true)) ModalPopup::open<RegistDocumentView>(this);
}

void LoginView::onClickLogout() {
  const bool isTemporary = shell::UserLogin::Instance().isTemporary(account().getCentreName());
  prompts().ask({.text = isTemporary ? _tr("logout_tip") : _tr("confirm_logout"),
                 .onConfirm = {this, &LoginView::forgetAccount}});
}

void LoginView::forgetAccount() {
  _loginSdkState = false;
  account().reset();
  account().save();
  updateView();
  _panels.onClickAccountMgr();
}

}  // namespace client
