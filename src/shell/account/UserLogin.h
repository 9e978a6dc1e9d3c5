#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Callback.h"
#include "base/Service.h"

namespace shell {

// The client of the maker's account centre, over shell::Http. Answers arrive in a later frame.
class UserLogin : public base::Service<UserLogin>, public base::Owner {
public:
  static constexpr char kSuccess[] = "success";
  // The error code when the centre cannot be reached, or makes no sense.
  static constexpr char kNetworkError[] = "network";

  struct Settings {
    std::string url = "http://127.0.0.1:8080/account";
    // Every temporary account's name holds it.
    std::string temporarySuffix = "@guest.trelvonic.test";
    // Ends the application; empty in a shell that does not offer that.
    std::function<void()> exit;
  };

  // None of it may be logged, except the status.
  struct Answer {
    std::string status;   // kSuccess, or an error code.
    std::string message;  // What `getUser` takes, after a login or a registration; else the error code.
    std::string user;  // With the password: the game's from `getUser`, the account's from `fastCreateUser`.
    std::string password;
    std::string channel;
    std::string sign;

    bool isSuccess() const { return status == kSuccess; }
  };
  using Receiver = base::Callback<void(const Answer&)>;

  UserLogin() = default;
  explicit UserLogin(Settings settings) : _settings(std::move(settings)) {}

  // The receiver of the requests made from now on.
  void registerScriptHandler(Receiver receiver) { _receiver = std::move(receiver); }

  void login(const std::string& name, const std::string& password);
  void registe(const std::string& name, const std::string& password);
  void getUser(const std::string& ticket);
  void fastCreateUser();
  void bindAccount(const std::string& oldName, const std::string& oldPassword, const std::string& newName,
                   const std::string& newPassword);

  bool isTemporary(const std::string& name) const {
    return name.find(_settings.temporarySuffix) != name.npos;
  }

  // Does nothing in a shell that does not offer it.
  void gameExit() const;

private:
  void post(const std::string& operation, const std::map<std::string, std::string>& form);

  Settings _settings;
  Receiver _receiver;
};

}  // namespace shell
