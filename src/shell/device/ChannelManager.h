#pragma once

#include <string>

#include "base/Service.h"

namespace shell {

// The build's identity: how its players log in and pay, and which store it came from.
class ChannelManager : public base::Service<ChannelManager> {
public:
  std::string loginChannel = "centre";
  std::string downloadChannel = "desktop";
  std::string payChannels = "desktop";  // Separated by commas.

  static const std::string& getCurrentLoginChannel() { return Instance().loginChannel; }
  static const std::string& getCurrentDownloadChannel() { return Instance().downloadChannel; }
};

}  // namespace shell
