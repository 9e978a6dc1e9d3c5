#pragma once

#include <cstdint>
#include <string>

namespace client {

// How long ago a moment was, by the device's clock. Empty for one that is still to come.
std::string timeAgoText(int64_t time);

// When an offline player was last seen, by the server's clock. Empty for a time that is still to come.
std::string lastLogoutText(int64_t logoutTime);

}  // namespace client
