#pragma once

#include <optional>

#include "shell/device/ChannelManager.h"

namespace client {

// The phones' own stores get promotions of their own. Nothing when the build names no download channel.
inline std::optional<bool> isAppStoreBuild() {
  const std::string& channel = shell::ChannelManager::getCurrentDownloadChannel();
  if (channel.empty()) return std::nullopt;
  return channel == "appstore" || channel == "googlePlay";
}

}  // namespace client
