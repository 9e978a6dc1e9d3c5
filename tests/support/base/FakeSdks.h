#pragma once

#include <vector>

#include "shell/account/SdkManager.h"
#include "shell/account/SdkPluginManager.h"

// The SDKs of the other login channels. They count what is asked of them, and answer when the test says so.
namespace support {

struct FakePlugin : shell::SdkPluginManager {
  using AccountSdk::verify;
  void login() override { calls.push_back("login"); }
  void logout() override { calls.push_back("logout"); }
  void switchAccount() override { calls.push_back("switchAccount"); }
  void setSubChannel(const std::string& subChannel) override { calls.push_back(subChannel); }
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

struct FakeStore : shell::SdkManager {
  using AccountSdk::verify;
  using SdkManager::reportLogout;
  void login() override { ++logins; }

  int logins = 0;
};

}  // namespace support
