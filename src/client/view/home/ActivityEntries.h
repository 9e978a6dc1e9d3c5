#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace client {

// A button of the home screen's activity list.
struct ActivityEntry {
  std::string name;
  std::string picture;
  std::string pressedPicture;
  std::function<bool()> isShown;
  std::function<void(engine::Node& home)> open;
  std::function<bool()> hasTip = [] { return false; };
};

// Those that are on offer now, from the top.
std::vector<ActivityEntry> getValidActItems();

}  // namespace client
