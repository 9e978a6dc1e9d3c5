#pragma once

#include "shell/account/AccountSdk.h"

namespace shell {

// The SDK plug-in of an Android channel.
class SdkPluginManager : public base::Service<SdkPluginManager>, public AccountSdk {
public:
  virtual ~SdkPluginManager() = default;

  virtual void logout() = 0;
  virtual void switchAccount() = 0;
  // Before `login`, on a channel with several kinds of account: "QQ" or "WEIXIN".
  virtual void setSubChannel(const std::string& subChannel) = 0;
};

}  // namespace shell
