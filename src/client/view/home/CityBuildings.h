#pragma once

#include <optional>
#include <span>

#include "client/model/hub/Feature.h"

namespace client {

// A building of the home city, and the way into its feature.
struct CityBuilding {
  const char* sprite;
  int guideId;  // 0: the guide never points at it. Only one above 0 brings the building into view.
  std::optional<Feature> greyUntil;
  void (*open)();
};

// Those in front come first, so that they win a touch where two overlap.
std::span<const CityBuilding> cityBuildings();

}  // namespace client
