#pragma once

#include "shell/store/CredentialStore.h"

namespace shell {

// The desktop's secret service. After one failure it is not asked again during this run.
class DesktopKeyring : public Keyring {
public:
  // Each data folder has secrets of its own.
  explicit DesktopKeyring(std::string profile) : _profile(std::move(profile)) {}

  std::optional<std::string> lookup(const std::string& key) override;
  bool store(const std::string& key, const std::string& secret) override;

private:
  template <class Call>
  bool attempt(Call call);

  std::string _profile;
  bool _isAvailable = true;
};

}  // namespace shell
