#include "client/model/account/Account.h"

#include <charconv>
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
constexpr char kOrphanPrefix[] = "orphaned.";

shell::KeyValueStore& store() { return shell::KeyValueStore::Instance(); }
shell::CredentialStore& secrets() { return shell::CredentialStore::Instance(); }

// The names that go with the secrets are kept beside them too, so that a damaged settings file does not leave
// a password that nobody can use, and the next quick start does not write over it.
constexpr const char* kIdentityKeys[] = {kIdKey, kNameKey, kChannelKey, Account::kCentreNameKey};

// The copy beside the secrets is written with them, so it is the one that matches them.
std::string identity(const char* key) {
  const std::string value = secrets().get(key);
  return value.empty() ? store().getString(key) : value;
}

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
  const std::string id = identity(kIdKey);
  _id = 0;
  std::from_chars(id.data(), id.data() + id.size(), _id);
  _name = identity(kNameKey);
  _password = secrets().get(kPasswordKey);
  _channel = identity(kChannelKey);
  _sign = secrets().get(kSignKey);
  _centreName = identity(kCentreNameKey);
  _centrePassword = secrets().get(kCentrePasswordKey);
  _showName = store().getString(kShowNameKey);
  _isRegisted = !_name.empty();
  _hasLostItsKey = _isRegisted && _password.empty();
  if (_isRegisted && store().getString(kNameKey).empty()) {
    base::log::warning("The settings had lost the stored account; it was taken from beside its credentials");
  }
  if (!_isRegisted && !_password.empty()) keepOrphanedSecrets();
}

// A password whose name is lost (settings damaged before names were kept beside it) belongs to an account
// that this device can no longer name. The next account must not write over it, so a copy is kept apart.
void Account::keepOrphanedSecrets() const {
  base::log::warning("A password without its account was found; it is kept apart");
  for (const char* key : {kPasswordKey, kSignKey, kCentrePasswordKey}) {
    const std::string kept = std::string(kOrphanPrefix) + key;
    if (secrets().get(kept).empty()) secrets().set(kept, secrets().get(key));
  }
}

void Account::save() {
  store().setInteger(ServerList::kPreferenceKey, gameData().servers().getCurNetItem().area);
  store().setInteger(kIdKey, _id);
  store().setString(kNameKey, _name);
  store().setString(kChannelKey, _channel);
  store().setString(kCentreNameKey, _centreName);
  store().flush();
  // What is kept beside the secrets is enough to log in again, so the settings may fail without harm.
  bool isSaved = secrets().set(kIdKey, _id == 0 ? "" : std::to_string(_id));
  isSaved &= secrets().set(kNameKey, _name);
  isSaved &= secrets().set(kChannelKey, _channel);
  isSaved &= secrets().set(kCentreNameKey, _centreName);
  isSaved &= secrets().set(kPasswordKey, _password);
  isSaved &= secrets().set(kSignKey, _sign);
  isSaved &= secrets().set(kCentrePasswordKey, _centrePassword);
  _isSaved = isSaved;
  if (_isSaved) _hasLostItsKey = false;
}

void Account::reset() {
  _id = 0;
  _name.clear();
  _password.clear();
  _isRegisted = false;
  _hasLostItsKey = false;
  store().setInteger(kIdKey, 0);
  for (const char* key : {kNameKey, kChannelKey, kCentreNameKey}) store().setString(key, {});
  store().flush();
  bool isSaved = true;
  for (const char* key : kIdentityKeys) isSaved &= secrets().set(key, {});
  for (const char* key : {kPasswordKey, kSignKey, kCentrePasswordKey}) isSaved &= secrets().set(key, {});
  _isSaved = isSaved;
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
  // The server refused what this device no longer holds, not what the player typed.
  const bool isForLostKey = state == LoginResult::PlayerNotExist || state == LoginResult::PasswordError ||
                            state == LoginResult::ERROR_SIGN_CODE;
  if (_hasLostItsKey && isForLostKey) return prompts().alert(_tr("stored_key_lost"));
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
