#pragma once

#include "engine/scene/Layer.h"

namespace client {

// The rider who gallops on a mask while the connection is being made again.
class Loading : public engine::Layer {
public:
  // With the time-out on it gives up after ten seconds, and posts LOADING_TIMEOUT.
  explicit Loading(bool timeOutRemove);
  static Loading* show(bool timeOutRemove = true);

  void hide();
  void remove();
};

}  // namespace client
