#pragma once

#include "shell/account/AccountSdk.h"

namespace shell {

// The SDK of the store that the build came from.
class SdkManager : public base::Service<SdkManager>, public AccountSdk {
public:
  virtual ~SdkManager() = default;

  // It is called when the store's user logs out.
  void registerExitScriptHandler(base::Callback<void()> receiver) { _exitReceiver = std::move(receiver); }
  bool isLogined() const { return _isLogined; }
  void setLogined(bool isLogined) { _isLogined = isLogined; }

protected:
  void reportLogout() const { _exitReceiver(); }

private:
  base::Callback<void()> _exitReceiver;
  bool _isLogined = false;
};

}  // namespace shell
