#include "fuzz/Targets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

// The fuzzer's counters of edges, which the linker bounds; absent from a build without coverage.
extern "C" {
__attribute__((weak)) extern uint8_t __start___sancov_cntrs[];
__attribute__((weak)) extern uint8_t __stop___sancov_cntrs[];
}

namespace fuzz {
namespace {

std::vector<Target>& enlisted() {
  static std::vector<Target> all;
  return all;
}

// A target's other parts come after it in its file, so it is enlisted by the time they are.
Target& enlistedTarget(const std::string& name) {
  const auto target = std::ranges::find(enlisted(), name, &Target::name);
  if (target == enlisted().end()) fail("a target's seeds or preparation come before the target");
  return *target;
}

}  // namespace

const std::vector<Target>& targets() { return enlisted(); }

void prepare(const Target& target) {
  static std::set<std::string> prepared;
  if (target.prepare && prepared.insert(target.name).second) target.prepare();
}

std::vector<Seed> contentSeeds(const Target& target) {
  if (!target.seeder) return {};
  return target.seeder();
}

Enlisted::Enlisted(std::string name, Entry entry) { enlisted().push_back({std::move(name), entry}); }

Enlisted::Enlisted(std::string name, Prepare prepare) { enlistedTarget(name).prepare = prepare; }

Enlisted::Enlisted(std::string name, Seeder seeder) { enlistedTarget(name).seeder = seeder; }

void uncounted(const std::function<void()>& work) {
  if (!__start___sancov_cntrs || !__stop___sancov_cntrs) return work();
  const std::vector<uint8_t> counted(__start___sancov_cntrs, __stop___sancov_cntrs);
  work();
  std::ranges::copy(counted, __start___sancov_cntrs);
}

void fail(std::string_view what) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
