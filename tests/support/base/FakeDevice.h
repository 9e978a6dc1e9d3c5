/*
 * Stands in for the device in tests: calls to the platform's SDKs and notifications become lines
 * of text in `calls`, and purchases are kept whole. The test chooses what an Android call answers
 * and may run the last iOS handler itself.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "shell/device/Device.h"

namespace support {

// A device that writes down what is asked of it, such as "TalkingDataSdk.onPay(account=ann, amount=6)".
struct FakeDevice : shell::Device {
  std::vector<std::string> calls;
  std::vector<shell::Purchase> purchases;
  // Returned by every Android call; empty until the test sets it.
  std::optional<bool> androidAnswer;
  base::Callback<void()> iosHandler;

  void addNotification(const std::string& text, const std::string&, const std::string& time, bool) override {
    calls.push_back(fmt::format("addNotification({}, {})", text, time));
  }
  std::optional<bool> callAndroid(const std::string& className, const std::string& method,
                                  const std::vector<std::string>& arguments) override {
    calls.push_back(fmt::format("{}.{}({})", className, method, fmt::join(arguments, ", ")));
    return androidAnswer;
  }
  void callIos(const std::string& className, const std::string& method, const NamedValues& values,
               base::Callback<void()> handler) override {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : values) pairs.push_back(name + "=" + value);
    calls.push_back(fmt::format("{}.{}({})", className, method, fmt::join(pairs, ", ")));
    // A call without a handler leaves the earlier one in place, so the test can still run it.
    if (handler) iosHandler = std::move(handler);
  }
  // With an `orderUrl` the purchase also goes where the desktop's would.
  void c_pay_item(const shell::Purchase& purchase) override {
    purchases.push_back(purchase);
    shell::Device::c_pay_item(purchase);
  }
};

}  // namespace support
