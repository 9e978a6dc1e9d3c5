#pragma once

#include <optional>

#include "base/Callback.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "schema/Messages.h"

namespace client {

// Shows the system screen, stores its switches, and binds a guest's account.
class SystemController : public BaseController {
public:
  void enter(const route::System&);
  void exit() override;

  // Each gives the switch's new state.
  bool toggleSound();
  bool toggleMusic();

  // The server takes the name first, and then the password.
  void bindAccount(std::string name, std::string password, base::Callback<void()> onBound);

private:
  struct Binding {
    std::string name;
    std::string password;
    base::Callback<void()> onBound;
  };

  void onUserNameResult(const proto::PlayerChangeUserNameResult& reply);
  void onPasswordResult(const proto::PlayerChangePasswardResult& reply);
  void endBinding(const std::string& message);

  std::optional<Binding> _binding;
};

}  // namespace client
