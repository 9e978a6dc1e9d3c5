#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"

namespace shell {

enum class Platform { Linux, Windows, Mac, Android, IPhone, IPad };

// The Android class through which the game reaches the login channel's own services.
inline constexpr char kChannelSdkBridge[] = "com/trelvonic/channel/ChannelSdk";

struct Purchase {
  int64_t goodsId = 0;
  int64_t playerId = 0;
  std::string paymentCode;
  std::string serverId;
  std::string channel;
  std::string parameters;
};

// The machine that the game runs on. This class is a desktop, where a phone's services do nothing; a
// phone's shell, or a test, overrides them.
class Device : public base::Service<Device>, public base::Owner {
public:
  using NamedValues = std::map<std::string, std::string>;

  virtual ~Device() = default;

  Platform platform = Platform::Linux;
  bool isDebugBuild = false;
  std::string localeIdentifier;  // Such as "zh_TW".

  bool isAndroid() const { return platform == Platform::Android; }
  bool isIos() const { return platform == Platform::IPhone || platform == Platform::IPad; }
  bool isPhone() const { return isAndroid() || isIos(); }

  // A local notification at a time of day, "hh:mm:ss".
  virtual void addNotification(const std::string& /*text*/, const std::string& /*title*/,
                               const std::string& /*time*/, bool /*daily*/) {}

  // Calls a static method of the Android side; the answer is absent where there is no such side.
  virtual std::optional<bool> callAndroid(const std::string& /*className*/, const std::string& /*method*/,
                                          const std::vector<std::string>& /*arguments*/ = {}) {
    return std::nullopt;
  }
  // Calls a static method of the iOS side, which may keep the handler and call it later.
  virtual void callIos(const std::string& /*className*/, const std::string& /*method*/,
                       const NamedValues& /*values*/ = {}, base::Callback<void()> /*handler*/ = {}) {}

  // Starts a purchase in the platform's store. The game server reports its outcome. The desktop has no store
  // that takes money: it hands the order to `orderUrl`, where the game's site credits it as paid, and does
  // nothing without one.
  virtual void c_pay_item(const Purchase& purchase);
  std::string orderUrl;
};

inline Device& device() { return Device::Instance(); }

}  // namespace shell
