#pragma once

#include <string>

namespace client {

// One design of equipment in the collection book.
struct CollectionEquipment {
  int configId = 0;
  int iconId = 0;
  int rank = 0;
  int type = 0;
  int root = 0;
  std::string rootName;
  bool hasOwned = false;
};

}  // namespace client
