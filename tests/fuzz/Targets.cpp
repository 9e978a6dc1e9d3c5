#include "fuzz/Targets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

std::vector<Target>& enlisted() {
  static std::vector<Target> all;
  return all;
}

}  // namespace

const std::vector<Target>& targets() { return enlisted(); }

Enlisted::Enlisted(std::string name, Entry entry) { enlisted().push_back({std::move(name), entry}); }

void fail(std::string_view what) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
