#include "client/controller/Screen.h"

#include <vector>

namespace client {
namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<std::function<void(ControllerFactory&)>>& declarations() {
  static std::vector<std::function<void(ControllerFactory&)>> all;
  return all;
}

}  // namespace

void ScreenList::declare(std::function<void(ControllerFactory&)> declaration) {
  declarations().push_back(std::move(declaration));
}

void ScreenList::addAllTo(ControllerFactory& factory) {
  for (const auto& declaration : declarations()) declaration(factory);
}

}  // namespace client
