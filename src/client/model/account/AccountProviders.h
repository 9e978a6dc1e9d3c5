#pragma once

#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Weak.h"
#include "shell/account/UserLogin.h"

namespace client {

// Who vouches for the player in this build.
enum class Provider { None, Centre, SdkPlugin, StoreSdk };

Provider providerOf(std::string_view loginChannel);
Provider currentProvider();

// The form that was submitted last, in which a refusal is shown.
enum class FormMode { None, Login, Register };

// What the login screen hears of the providers.
class AccountListener {
public:
  virtual void onRefused(FormMode form, const std::string& reason) = 0;
  virtual void onVerified() = 0;
  virtual void onBindResult(bool isBound) = 0;

protected:
  ~AccountListener() = default;
};

// Gets the game server's credentials from the login channel's provider, and stores them in the account.
// It outlives the login screen, because an SDK may answer at any time.
class AccountProviders : public base::Service<AccountProviders>, public base::Owner {
public:
  // For each new login screen.
  void attach(base::Weak<AccountListener> screen);

  // The account centre. Each shows the spinner until the answer is in.
  void logIn(const std::string& name, const std::string& password);
  void regist(const std::string& name, const std::string& password);
  void bind(const std::string& name, const std::string& password);
  void createTemporary();

  // The SDKs. `startSdk` does nothing on a channel without one.
  void startSdk(bool switchesAccount);
  void logInThrough(const std::string& subChannel);
  // Opens the SDK's own login when it has no user yet, and says whether it did.
  bool askSdkForUser();
  void sdkLogout();

private:
  using Answer = shell::UserLogin::Answer;

  void submit(FormMode form, const std::string& name, const std::string& password);
  void onFastCreateUser(const Answer& answer);
  void onLoginOrRegister(const Answer& answer);
  void onBindResult(const Answer& answer);
  void onVerifyHandler(const Answer& answer);
  void onVerifyExitHandler();
  void storeCredentials(const Answer& answer);
  void refuse(FormMode form, const std::string& reason);
  void holdSpinner();
  void releaseSpinner();

  base::Weak<AccountListener> _screen;
  FormMode _form = FormMode::None;
  int _spinner = 0;
};

}  // namespace client
