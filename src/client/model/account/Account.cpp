#include "client/model/account/Account.h"

#include <map>

#include "base/Log.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/login.pb.h"
#include "shell/account/UserLogin.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"
#include "shell/store/CredentialStore.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

using proto::LoginResult;
using shell::ChannelManager;

constexpr char kIdKey[] = "user_id";
constexpr char kNameKey[] = "user_name";
constexpr char kChannelKey[] = "user_channel";
constexpr char kVersionKey[] = "current-version-code";
constexpr char kPasswordKey[] = "user_password";
constexpr char kSignKey[] = "user_signkey";
constexpr char kCentrePasswordKey[] = "centre_password";

shell::KeyValueStore& store() { return shell::KeyValueStore::Instance(); }
shell::CredentialStore& secrets() { return shell::CredentialStore::Instance(); }

std::string downloadChannel() {
  const auto platform = shell::device().platform;
  const bool isOwnWebsite = platform == shell::Platform::Windows || platform == shell::Platform::Mac;
  return isOwnWebsite ? "ow" : ChannelManager::getCurrentDownloadChannel();
}

}  // namespace

Account::Account() {
  net().registMsgCallback(this, &Account::onLoginResult);
  net().registMsgCallback<proto::ForceOffline>(this, &Account::forceOfflined);
  net().registMsgCallback<proto::LoginVersionChangeS2C>(this, &Account::onLoginVersionChangeS2C);
}

Account::~Account() = default;

void Account::loadFromFile() {
  _id = store().getInteger(kIdKey);
  _name = store().getString(kNameKey);
  _password = secrets().get(kPasswordKey);
  _channel = store().getString(kChannelKey);
  _sign = secrets().get(kSignKey);
  _centreName = store().getString(kCentreNameKey);
  _centrePassword = secrets().get(kCentrePasswordKey);
  _showName = store().getString(kShowNameKey);
  _isRegisted = !_name.empty();
}

void Account::save() const {
  store().setInteger(ServerList::kPreferenceKey, gameData().servers().getCurNetItem().area);
  store().setInteger(kIdKey, _id);
  store().setString(kNameKey, _name);
  store().setString(kChannelKey, _channel);
  store().setString(kCentreNameKey, _centreName);
  secrets().set(kPasswordKey, _password);
  secrets().set(kSignKey, _sign);
  secrets().set(kCentrePasswordKey, _centrePassword);
  store().flush();
}

void Account::reset() {
  _id = 0;
  _name.clear();
  _password.clear();
  _isRegisted = false;
  store().setInteger(kIdKey, 0);
  for (const char* key : {kNameKey, kChannelKey, kCentreNameKey}) store().setString(key, {});
  for (const char* key : {kPasswordKey, kSignKey, kCentrePasswordKey}) secrets().set(key, {});
  store().flush();
}

void Account::setCentreName(std::string name) {
  _showName = name;
  _centreName = std::move(name);
}

std::string Account::getShowName() const { return _showName ? *_showName : store().getString(kShowNameKey); }

std::string Account::getClientVersion() {
  const std::string version = store().getString(kVersionKey);
  return version.empty() ? TRELVONIC_VERSION : version;
}

void Account::reqLogin() {
  if (ChannelManager::getCurrentDownloadChannel() == "appstore") {
    shell::device().callIos("TalkingDataSdk", "onLoginLua", {{"account", _tempUserName}});
  }
  proto::Login login;
  login.set_property(proto::Login::Force);
  login.set_name(_name);
  login.set_key(_password);
  login.set_channel(_channel);
  login.set_sign(_sign);
  login.set_version(getClientVersion());
  login.set_down_channel(downloadChannel());
  net().setUserId(0);
  net().send(login);
}

void Account::reqFastCreate() {
  net().setUserId(0);
  proto::FastCreatePlayer request;
  request.set_version(getClientVersion());
  net().send(request);
}

void Account::reqCentreFastCreate() {
  net().setUserId(0);
  base::log::info("reqCentreFastCreate");
  _isFastCreate = true;
  shell::UserLogin::Instance().fastCreateUser();
}

void Account::reqLogout() { net().send(proto::Logout()); }

void Account::logout() { engine::notifications().post(kQuietLogout); }

void Account::onLoginResult(const LoginResult& result) {
  _loginResult = std::make_unique<LoginResult>(result);
  const bool isRefusedInPlay =
      result.state() != LoginResult::Ok && !navigator().isOn(ControllerType::REGIST_CONTROLLER);
  if (isRefusedInPlay && result.state() == LoginResult::ERROR_CLIENT_VERSION) {
    engine::notifications().post(EventType::CLIENT_VERSION_CHANGED);
  } else if (isRefusedInPlay) {
    // Nobody waits for the login that follows a reconnect. The login screen comes up after the broadcast,
    // or it would report the refusal a second time.
    engine::notifications().post(EventType::LOGIN_RESULT);
    navigator().go(route::Login{.logout = true});
    return showLoginRefusal();
  }
  engine::notifications().post(EventType::LOGIN_RESULT);
}

void Account::showLoginRefusal() const {
  static const std::map<LoginResult::State, const char*> kReasons{
      {LoginResult::PlayerNotExist, "wrong_name_or_psw"},
      {LoginResult::PasswordError, "wrong_name_or_psw"},
      {LoginResult::HasLoginned, "has_login"},
      {LoginResult::ServerPlayerFull, "server_full"},
      {LoginResult::PlayerLocked, "account_is_permit"},
      {LoginResult::ERROR_SIGN_CODE, "invalid_signature"},
      {LoginResult::ERROR_CLIENT_VERSION, "detect_new_versition"},
  };
  const auto state = _loginResult ? _loginResult->state() : LoginResult::Ok;
  if (state == LoginResult::Ok || state == LoginResult::JustLoginning) return;
  if (kReasons.contains(state)) return prompts().alert(_tr(kReasons.at(state)));
  base::log::info("{}",
                  _tr("Login failed,reason:%{reason}", {{"reason", _tran(LoginResult::State_Name(state))}}));
  prompts().alert(_tr("login_fail"));
}

void Account::forceOfflined() const { engine::notifications().post(EventType::FORCE_OFFLINE); }

void Account::onLoginVersionChangeS2C() const {
  base::log::info("onLoginVersionChangeS2C");
  engine::notifications().post(EventType::CLIENT_VERSION_CHANGED);
}

}  // namespace client
