#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace client {

// The title picture: the generals make their entrance, and then stand behind the login screen.
class LoginIntro : public engine::Node {
public:
  explicit LoginIntro(base::Callback<void()> onEnd);

  void showLights();

private:
  std::array<engine::Node*, 3> _lights{};
};

}  // namespace client
