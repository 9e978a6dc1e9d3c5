/*
 * Runs the binding as a chain of two requests: bind() sends the name, its accepted reply sends the
 * password, and that reply's success writes both to the stored account. `_binding` carries the
 * pair between the steps and is empty whenever no binding runs. Each outcome, good or bad, ends in
 * finish().
 */
#include "client/model/system/AccountBinding.h"

#include "client/framework/Localization.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "protocol/login.pb.h"

namespace client {

AccountBinding::AccountBinding()
    : _changeName(this, &AccountBinding::onUserNameResult),
      _changePassword(this, &AccountBinding::onPasswordResult) {}

void AccountBinding::bind(std::string name, std::string password) {
  proto::PlayerChangeUserName request;
  // Copied into the request before the next line moves the name away.
  request.set_name(name);
  _binding = Binding{std::move(name), std::move(password)};
  _changeName.send(request);
}

void AccountBinding::onUserNameResult(const proto::PlayerChangeUserNameResult& reply) {
  // A reply that comes after the binding has ended has no pair to work with and is dropped.
  if (!_binding) return;
  if (reply.state() == reply.NameConflictWithOther) return finish(_tr("login_error_msg_name_taken"), false);
  if (reply.state() != reply.Ok) return finish(_tr("login_error_msg_invalid_name"), false);
  proto::PlayerChangePassward request;
  request.set_passward(_binding->password);
  _changePassword.send(request);
}

void AccountBinding::onPasswordResult(const proto::PlayerChangePasswardResult& reply) {
  if (!_binding) return;
  if (reply.state() != reply.Ok) return finish(_tr("login_error_msg_invalid_password"), false);
  Account& account = gameData().getCurrentAccount();
  account.setCentreName(_binding->name);
  account.setCentrePassword(_binding->password);
  account.save();
  finish(_tr("account_binding_ok"), true);
}

void AccountBinding::finish(const std::string& message, bool isBound) {
  // Cleared before the signal, so a listener that calls bind() again keeps its new pair.
  _binding.reset();
  prompts().alert(message);
  _finished.emit(message, isBound);
}

}  // namespace client
