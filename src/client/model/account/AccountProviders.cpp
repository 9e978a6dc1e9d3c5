/*
 * Obtains the game server's credentials through the account centre, an SDK plugin or a store SDK,
 * depending on the login channel, and saves them in the account. A centre login takes several
 * steps: the form is submitted, the answer to it leads to a request for the user, and that answer
 * reaches the same verify handler that the SDKs use. Before a centre request is sent, the handler
 * for its answer is registered. The typed name and password wait in the account's temporary fields
 * and become the centre credentials on success.
 */
#include "client/model/account/AccountProviders.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "shell/account/SdkManager.h"
#include "shell/account/SdkPluginManager.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

using shell::ChannelManager;

constexpr std::string_view kPluginChannels[] = {"360", "baidu",   "wandoujia", "gfan",  "mi",    "anzhi",
                                                "uc",  "tencent", "oppo",      "vivo",  "jinli", "huawei",
                                                "u9",  "kupai",   "lenovo",    "egame", "kuaifa"};
constexpr std::string_view kStoreChannels[] = {"pp", "xy", "i4", "kuaiyong", "haima"};

Account& account() { return gameData().getCurrentAccount(); }
shell::UserLogin& centre() { return shell::UserLogin::Instance(); }
shell::SdkPluginManager& plugin() { return shell::SdkPluginManager::Instance(); }
shell::SdkManager& storeSdk() { return shell::SdkManager::Instance(); }

// A code without a text of its own falls back to the general login failure.
std::string errorText(const std::string& code) {
  const std::string* text = Localization::Instance().find("login_error_msg_" + code);
  return text ? *text : _tr("login_fail");
}

void onRegister(const std::string& name) {
  // The download channel decides here, not the login channel that selects the provider.
  if (ChannelManager::getCurrentDownloadChannel() != "appstore") return;
  shell::device().callIos("TalkingDataSdk", "onRegisterLua", {{"account", name}});
}

void holdTypedPair(const std::string& name, const std::string& password) {
  account().setTempUserName(name);
  account().setTempPassword(password);
}

void adoptTypedPair() {
  account().setCentreName(account().getTempUserName());
  account().setCentrePassword(account().getTempPassword());
}

}  // namespace

// "centre" gives Centre, "uc" SdkPlugin and "pp" StoreSdk; a name in neither list gives None, for
// which the SDK methods do nothing.
Provider providerOf(std::string_view loginChannel) {
  if (loginChannel == "centre") return Provider::Centre;
  if (std::ranges::count(kPluginChannels, loginChannel)) return Provider::SdkPlugin;
  return std::ranges::count(kStoreChannels, loginChannel) ? Provider::StoreSdk : Provider::None;
}

Provider currentProvider() { return providerOf(ChannelManager::getCurrentLoginChannel()); }

void AccountProviders::attach(base::Weak<AccountListener> screen) {
  _screen = std::move(screen);
  _form = FormMode::None;
  // The plugin's handler is set here rather than at login, so it is in place before any of the
  // methods below opens the SDK. The store SDK gets its handlers in startSdk.
  if (currentProvider() == Provider::SdkPlugin)
    plugin().registerScriptHandler({this, &AccountProviders::onVerifyHandler});
}

void AccountProviders::logIn(const std::string& name, const std::string& password) {
  submit(FormMode::Login, name, password);
  centre().registerScriptHandler({this, &AccountProviders::onLoginOrRegister});
  centre().login(name, password);
}

void AccountProviders::regist(const std::string& name, const std::string& password) {
  submit(FormMode::Register, name, password);
  centre().registerScriptHandler({this, &AccountProviders::onLoginOrRegister});
  centre().registe(name, password);
}

void AccountProviders::bind(const std::string& name, const std::string& password) {
  submit(FormMode::Register, name, password);
  centre().registerScriptHandler({this, &AccountProviders::onBindResult});
  // The centre gets the present name and password along with the new pair, which replaces them in
  // the account once onBindResult reports success.
  centre().bindAccount(account().getCentreName(), account().getCentrePassword(), name, password);
}

// The spinner keeps a second tap from making a second account.
void AccountProviders::createTemporary() {
  // No pair is typed here, so submit is not used; the name and password arrive with the answer.
  // Login is the form in which a refusal will appear.
  _form = FormMode::Login;
  holdSpinner();
  centre().registerScriptHandler({this, &AccountProviders::onFastCreateUser});
  account().reqCentreFastCreate();
}

void AccountProviders::submit(FormMode form, const std::string& name, const std::string& password) {
  _form = form;
  holdSpinner();
  auto& store = shell::KeyValueStore::Instance();
  // The shown name is written at once, before the answer, so it outlasts a refusal or a restart.
  store.setString(Account::kShowNameKey, name);
  store.flush();
  holdTypedPair(name, password);
  // Clears the mark that reqCentreFastCreate sets, since this request comes from a typed name.
  account().setIsFastCreate(false);
}

void AccountProviders::startSdk(bool switchesAccount) {
  if (currentProvider() == Provider::SdkPlugin) {
    if (switchesAccount && account().getIsRegisted()) return plugin().switchAccount();
    // On "tencent" the login waits for logInThrough, which names the sub-channel first.
    if (ChannelManager::getCurrentLoginChannel() != "tencent") plugin().login();
  } else if (currentProvider() == Provider::StoreSdk) {
    storeSdk().registerScriptHandler({this, &AccountProviders::onVerifyHandler});
    storeSdk().registerExitScriptHandler({this, &AccountProviders::onVerifyExitHandler});
    storeSdk().login();
  }
}

void AccountProviders::logInThrough(const std::string& subChannel) {
  plugin().setSubChannel(subChannel);
  plugin().login();
}

bool AccountProviders::askSdkForUser() {
  if (currentProvider() == Provider::SdkPlugin) {
    const auto hasUser = shell::device().callAndroid(shell::kChannelSdkBridge, "isLogin",
                                                     {ChannelManager::getCurrentLoginChannel()});
    // When the bridge gives no answer, the SDK is taken to have a user, and the registered flag
    // alone decides whether its login opens.
    if (hasUser.value_or(true) && account().getIsRegisted()) return false;
    plugin().login();
    return true;
  }
  if (currentProvider() != Provider::StoreSdk || storeSdk().isLogined()) return false;
  storeSdk().login();
  return true;
}

void AccountProviders::sdkLogout() {
  if (currentProvider() == Provider::SdkPlugin) plugin().logout();
}

void AccountProviders::onFastCreateUser(const Answer& answer) {
  if (!answer.isSuccess()) return refuse(FormMode::Login, errorText(answer.message));
  // The generated pair is held as if it had been typed, because storeCredentials takes the centre
  // credentials from there.
  holdTypedPair(answer.user, answer.password);
  // Reported here because the form is Login, and storeCredentials reports a registration for the
  // Register form alone.
  onRegister(answer.user);
  centre().registerScriptHandler({this, &AccountProviders::onLoginOrRegister});
  centre().login(answer.user, answer.password);
}

void AccountProviders::onLoginOrRegister(const Answer& answer) {
  if (!answer.isSuccess()) return refuse(_form, errorText(answer.message));
  centre().registerScriptHandler({this, &AccountProviders::onVerifyHandler});
  // On success the message is not an error code but what the centre needs to look up the user.
  centre().getUser(answer.message);
}

void AccountProviders::onBindResult(const Answer& answer) {
  releaseSpinner();
  if (answer.isSuccess()) {
    // Binding changes the centre credentials alone; the game server's name and password stay as
    // they are.
    adoptTypedPair();
    account().save();
  }
  if (_screen) _screen->onBindResult(answer.isSuccess());
  prompts().alert(answer.isSuccess() ? _tr("account_binding_ok") : errorText(answer.status));
}

void AccountProviders::onVerifyHandler(const Answer& answer) {
  if (!answer.isSuccess()) {
    // The centre answers in codes, and to the form that is open.
    if (currentProvider() == Provider::Centre) return refuse(_form, errorText(answer.message));
    // An SDK's message is shown as it came, and on the login form, since no form was submitted for
    // it.
    return refuse(FormMode::Login, answer.message);
  }
  // Saving comes before the screen hears of it or a new login starts, so both find the new
  // credentials in the account.
  storeCredentials(answer);
  if (!navigator().isOn(ControllerType::REGIST_CONTROLLER)) {
    // The SDK answered while the player was on another screen, for example after switching
    // accounts, so the login screen is opened and told to keep the SDK's user.
    navigator().go(route::Login{.logout = true, .keepSdkUser = true});
  } else if (_screen) {
    _screen->onVerified();
  }
  releaseSpinner();
}

void AccountProviders::storeCredentials(const Answer& answer) {
  account().setName(answer.user);
  account().setPassword(answer.password);
  account().setChannel(answer.channel);
  account().setSign(answer.sign);
  if (currentProvider() == Provider::Centre) {
    adoptTypedPair();
    if (_form == FormMode::Register) onRegister(account().getTempUserName());
  }
  // askSdkForUser reads this flag and will not open the store's login again until
  // onVerifyExitHandler clears it.
  if (currentProvider() == Provider::StoreSdk) storeSdk().setLogined(true);
  account().setIsRegisted(true);
  account().save();
}

void AccountProviders::onVerifyExitHandler() {
  storeSdk().setLogined(false);
  account().logout();
}

// A late answer to an older form leaves the spinner of a newer one alone.
void AccountProviders::holdSpinner() {
  // The new spinner is taken before the old one is given back, because the arguments are evaluated
  // first; there is no moment without one in between.
  prompts().releaseSpinner(std::exchange(_spinner, prompts().holdSpinner()));
}

// The field is left at 0, so a second call does not give back the same spinner twice.
void AccountProviders::releaseSpinner() { prompts().releaseSpinner(std::exchange(_spinner, 0)); }

void AccountProviders::refuse(FormMode form, const std::string& reason) {
  releaseSpinner();
  if (_screen) _screen->onRefused(form, reason);
}

}  // namespace client
