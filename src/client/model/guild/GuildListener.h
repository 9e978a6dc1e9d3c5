#pragma once

#include <optional>

namespace client {

// The guild hall.
class GuildListener {
public:
  // With a tab, the hall also turns to it.
  virtual void updateView(std::optional<int> tab) = 0;

protected:
  ~GuildListener() = default;
};

}  // namespace client
