#pragma once

#include <optional>
#include <string>

#include "base/Service.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

// Gives a guest's account an e-mail address and a password. The server takes the name first, and then the
// password; the stored account learns both once the second is taken.
class AccountBinding : public base::Service<AccountBinding>, public base::Owner {
public:
  AccountBinding();

  void bind(std::string name, std::string password);

  // With the text to show the player, and whether the account is bound now.
  base::Signal<const std::string&, bool>& finished() { return _finished; }

private:
  struct Binding {
    std::string name;
    std::string password;
  };

  void onUserNameResult(const proto::PlayerChangeUserNameResult& reply);
  void onPasswordResult(const proto::PlayerChangePasswardResult& reply);
  void finish(const std::string& message, bool isBound);

  std::optional<Binding> _binding;
  Request<proto::PlayerChangeUserNameResult> _changeName;
  Request<proto::PlayerChangePasswardResult> _changePassword;
  base::Signal<const std::string&, bool> _finished;
};

inline AccountBinding& accountBinding() { return AccountBinding::Instance(); }

}  // namespace client
