#pragma once

#include <optional>
#include <vector>

#include "client/model/Navigator.h"
#include "client/model/Routes.h"

namespace support {

// Writes down where the models send the player.
class RecordingNavigator : public client::Navigator {
public:
  client::ControllerType current = client::ControllerType::HOME_CONTROLLER;
  std::vector<std::any> routes;
  bool refuses = false;  // The screen will not be entered, and the one before stays current.
  int backs = 0;

  // The last route, if it is of this type: `navigator.take<route::Shop>()->store`. All are then forgotten.
  template <class Route>
  std::optional<Route> take() {
    const auto taken = std::exchange(routes, {});
    const Route* route = taken.empty() ? nullptr : std::any_cast<Route>(&taken.back());
    return route ? std::optional(*route) : std::nullopt;
  }

  client::ControllerType getCurrentControllerType() const override { return current; }
  void setCurrentControllerType(client::ControllerType kind) override { current = kind; }
  void goBack() override { ++backs; }

private:
  bool open(client::ControllerType kind, const std::any& route) override {
    if (refuses) return false;
    current = kind;
    routes.push_back(route);
    return true;
  }
};

}  // namespace support
