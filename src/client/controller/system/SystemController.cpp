#include "client/controller/system/SystemController.h"

#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Requests.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/system/SystemView.h"
#include "protocol/login.pb.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

bool storeSwitch(const char* key, bool isOn) {
  auto& store = shell::KeyValueStore::Instance();
  store.setString(key, isOn ? "true" : "false");
  store.flush();
  return isOn;
}

}  // namespace

void SystemController::enter(const route::System&) {
  BaseController::enter();
  net().registMsgCallback(this, &SystemController::onUserNameResult);
  net().registMsgCallback(this, &SystemController::onPasswordResult);
  runningScene().replaceView(engine::make<SystemView>(*this));
}

void SystemController::exit() {
  net().unregistAllCallback(this);
  BaseController::exit();
}

bool SystemController::toggleSound() {
  return storeSwitch(SoundManager::kSoundKey, SoundManager::Instance().toggleSnd());
}

bool SystemController::toggleMusic() {
  return storeSwitch(SoundManager::kMusicKey, SoundManager::Instance().toggleMusic());
}

void SystemController::bindAccount(std::string name, std::string password, base::Callback<void()> onBound) {
  proto::PlayerChangeUserName request;
  request.set_name(name);
  _binding = {std::move(name), std::move(password), std::move(onBound)};
  sendWithSpinner(request);
}

void SystemController::onUserNameResult(const proto::PlayerChangeUserNameResult& reply) {
  if (!_binding) return;
  if (reply.state() == reply.NameConflictWithOther) return endBinding(_tr("login_error_msg_name_taken"));
  if (reply.state() != reply.Ok) return endBinding(_tr("login_error_msg_invalid_name"));
  proto::PlayerChangePassward request;
  request.set_passward(_binding->password);
  net().send(request);
}

void SystemController::onPasswordResult(const proto::PlayerChangePasswardResult& reply) {
  if (!_binding) return;
  if (reply.state() != reply.Ok) return endBinding(_tr("login_error_msg_invalid_password"));
  Account& account = gameData().getCurrentAccount();
  account.setCentreName(_binding->name);
  account.setCentrePassword(_binding->password);
  account.save();
  _binding->onBound();
  endBinding(_tr("account_binding_ok"));
}

void SystemController::endBinding(const std::string& message) {
  _binding.reset();
  prompts().hideLoading();
  prompts().alert(message);
}

}  // namespace client
