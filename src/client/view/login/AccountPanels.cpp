#include "client/view/login/AccountPanels.h"

#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/model/account/Account.h"
#include "client/model/account/AccountName.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr char kEnterArea[] = "node_loginInfo";
constexpr char kLogin[] = "loginNode";
constexpr char kInputArea[] = "nodeInputArea";
constexpr char kRegistration[] = "regNode";
constexpr char kManager[] = "accountMgrNode";
constexpr char kTemporaryManager[] = "templeteAccountMgrNode";
constexpr char kUsernameList[] = "nodeUsernameList";

constexpr float kTipInset = 5;
constexpr float kBounceStartScale = 0.1f;
constexpr double kBounceSeconds = 0.5;

Account& account() { return gameData().getCurrentAccount(); }
bool hasTemporaryName() { return shell::UserLogin::Instance().isTemporary(account().getCentreName()); }

}  // namespace

void AccountPanels::addCallbacks(LayoutBinding& binding) {
  binding.on("onClickAccountMgr", this, &AccountPanels::onClickAccountMgr)
      .on("onClickShowPanelAccount", this, &AccountPanels::onClickShowPanelAccount)
      .on("onClickInputLogin", this, [this] { swap({}, {kLogin}); })
      .on("onClickLogin", this, &AccountPanels::onClickLogin)
      .on("onClickCloseLogin", this, [this] { swap({kLogin}, {kEnterArea}); })
      .on("loginBackHandler", this,
          [this] {
            swap({kLogin}, {kUsernameList});
            onClickAccountMgr();
          })
      .on("onClickRegist", this, [this] { doRegist(RegistMode::Regist); })
      .on("onClickBlind", this, [this] { doRegist(RegistMode::Bind); })
      .on("onClickPreBlind", this, [this] { doRegist(RegistMode::Bind); })
      .on("onBackFromReg", this, &AccountPanels::onBackFromReg)
      .on("clickAgreeHandler", this, &AccountPanels::clickAgreeHandler)
      .on("onClickCloseAccountMgr", this, &AccountPanels::onClickCloseAccountMgr)
      .on("onClickCloseTempAccountMgr", this, [this] { swap({kTemporaryManager}, {kEnterArea}); })
      .on("onClickSwitchLoginAlert", this, &AccountPanels::onClickSwitchLoginAlert)
      .on("onOpenUsernameListHandler", this, &AccountPanels::toggleUsernameList)
      .on("onClickCurrentTmpUserName", this, [this] { swap({kUsernameList}); });
}

void AccountPanels::init(Layout& layout) {
  _layout = &layout;
  _forms.init(layout);
  Node& button = layout.get("btnAccountMgr");
  _tip = button.add<TipPic>();
  _tip->setPosition(button.size().width - kTipInset, button.size().height - kTipInset);
  swap({kRegistration});
}

void AccountPanels::refresh() {
  swap({kLogin, kManager, kTemporaryManager}, {"menuLoginAlertBtnBak"});
  const bool isCentre = currentProvider() == Provider::Centre;
  const bool isRegisted = account().getIsRegisted();
  setVisible({"btnAccountMgr"}, isCentre);
  setText("lblAccount", isRegisted ? account().getCentreName() : "");
  if (isRegisted) {
    setVisible({"btnRegister", "btnFastRegister"}, false);
    showAccountName();
  }
  if (!isCentre) return;

  if (hasTemporaryName()) {
    for (const char* label : {"label_tips", "label_tmpAcount_name"}) {
      setText(label, AccountName::shortened(account().getCentreName()));
    }
  }
  if (!hasTemporaryName() || account().getName().empty()) removeTip();
}

void AccountPanels::openFirstPanel() {
  if (account().getIsRegisted() && !hasTemporaryName()) {
    showLoginPanle();
  } else {
    onClickAccountMgr();
  }
}

void AccountPanels::onClickAccountMgr() {
  swap({"node_list", kLogin, kRegistration, kEnterArea, kManager, kTemporaryManager});
  if (!account().getIsRegisted()) return swap({kInputArea}, {kLogin, "btnRegister", "btnFastRegister"});
  showAccountName();
  if (hasTemporaryName()) {
    swap({kUsernameList}, {kTemporaryManager});
  } else {
    swap({}, {kManager});
  }
}

void AccountPanels::showVerified() {
  swap({kRegistration, kLogin});
  _forms.clear();
}

void AccountPanels::showBindResult(bool isBound) {
  if (!isBound) return swap({kRegistration, kManager}, {kTemporaryManager});
  showAccountName();
  setText("lblAccount", account().getCentreName());
  swap({kRegistration, kTemporaryManager}, {kManager});
  removeTip();
}

void AccountPanels::showLoginPanle() {
  swap({"menuLoginAlertBtnBak", kEnterArea, kManager, kTemporaryManager, kRegistration},
       {kLogin, kInputArea});
  _forms.fillInStoredAccount();
}

void AccountPanels::onClickLogin() {
  if (isVisible(kInputArea)) return _forms.submitLogin();
  swap({"btnRegister", "btnFastRegister"}, {kInputArea});
}

void AccountPanels::doRegist(RegistMode mode) {
  _registMode = mode;
  setVisible({"spriteTitleRegist", "btnRegisterWithInfo"}, mode == RegistMode::Regist);
  setVisible({"spriteTitleBlind", "btnDoBlind"}, mode == RegistMode::Bind);
  if (isVisible(kRegistration)) return _forms.submitRegistration(mode);
  swap({kLogin, kTemporaryManager}, {kRegistration});
  setVisible({"nodeAccept"}, Localization::getLanguageType() != LanguageType::JPN);
}

void AccountPanels::onBackFromReg() {
  swap({kRegistration, kLogin}, {_registMode == RegistMode::Regist ? kLogin : kTemporaryManager});
}

void AccountPanels::onClickCloseAccountMgr() {
  swap({kManager});
  if (!account().getIsRegisted()) return swap({}, {kEnterArea});
  if (currentProvider() == Provider::Centre) showLoginPanle();
}

void AccountPanels::onClickSwitchLoginAlert() {
  swap({kEnterArea, kManager, kTemporaryManager, kRegistration, kInputArea}, {kLogin});
  onClickLogin();
}

void AccountPanels::onClickShowPanelAccount() {
  setVisible({"panelAccount"}, true);
  Node& panel = _layout->get("panelLogin");
  panel.setScale(kBounceStartScale);
  panel.run(easeBounceOut(scaleTo(kBounceSeconds, 1)));
}

void AccountPanels::clickAgreeHandler() {
  const bool agrees = !isVisible("spriteAgree");
  setVisible({"spriteAgree"}, agrees);
  for (const char* button : {"btnRegisterWithInfo", "btnDoBlind"})
    _layout->get<Button>(button).setEnabled(agrees);
}

void AccountPanels::toggleUsernameList() { setVisible({kUsernameList}, !isVisible(kUsernameList)); }

void AccountPanels::showAccountName() {
  const std::string& centreName = account().getCentreName();
  setText("labelMyAccount", centreName.empty() ? account().getShowName() : centreName);
}

void AccountPanels::removeTip() {
  if (_tip) _tip->removeFromParent();
  _tip.reset();
}

void AccountPanels::swap(Names hidden, Names shown) {
  setVisible(hidden, false);
  setVisible(shown, true);
  for (const FormMode form : {FormMode::Login, FormMode::Register}) _forms.showError(form, "");
}

void AccountPanels::setVisible(Names names, bool isVisible) {
  for (const char* name : names) _layout->get(name).setVisible(isVisible);
}

bool AccountPanels::isVisible(const char* name) const { return _layout->get(name).isVisible(); }

void AccountPanels::setText(const char* name, const std::string& text) {
  _layout->get<Label>(name).setText(text);
}

}  // namespace client
