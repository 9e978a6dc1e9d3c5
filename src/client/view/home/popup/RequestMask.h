#pragma once

#include "client/view/component/scene/Mask.h"

namespace client {

// Keeps every touch from a popup while its request is out, but for six seconds at most.
class RequestMask {
public:
  void add(engine::Node& popup, base::Callback<void()> onTimeout = {});
  void remove() { _mask.remove(); }

private:
  Mask::Handle _mask;
};

}  // namespace client
