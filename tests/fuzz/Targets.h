#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A fuzz target hands bytes from outside to one of the game's readers. It returns when the reader refused or
// took them as the game would; it aborts, through `fuzz::fail` or a sanitizer, when the reader broke.
namespace fuzz {

using Entry = void (*)(std::string_view input);
// Called once before the first input, where the fuzzer counts no coverage: a world that every input shares is
// built here, so that no input is credited with building it.
using Prepare = void (*)();
// An input to start from, made from the packed content of this build: a file name and its bytes.
using Seed = std::pair<std::string, std::string>;
using Seeder = std::vector<Seed> (*)();

struct Target {
  std::string name;  // As the program is named: fuzz-<name>.
  Entry entry = nullptr;
  Prepare prepare = nullptr;
  Seeder seeder = nullptr;
};

const std::vector<Target>& targets();
// Prepares the target on the first call, and never again.
void prepare(const Target& target);
// The seeds that the target makes from the packed content; none for most.
std::vector<Seed> contentSeeds(const Target& target);

struct Enlisted {
  Enlisted(std::string name, Entry entry);
  Enlisted(std::string name, Prepare prepare);
  Enlisted(std::string name, Seeder seeder);
};

// Runs the work without the fuzzer seeing its coverage. A world that a target rebuilds now and then, as the
// preparation first built it, is rebuilt so: no input is credited with the edges of its building.
void uncounted(const std::function<void()>& work);

// A finding that no sanitizer sees: the reader left its state broken or let an error through.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz

// TRELVONIC_FUZZ_TARGET("frames") { ...input... }; the name is the file's, FramesTarget.cpp.
#define TRELVONIC_FUZZ_TARGET(name)                           \
  static void fuzzEntry(std::string_view input);              \
  static const fuzz::Enlisted fuzzEnlisted(name, &fuzzEntry); \
  static void fuzzEntry(std::string_view input)

// TRELVONIC_FUZZ_PREPARE("frames") { ... }, after the target in the same file.
#define TRELVONIC_FUZZ_PREPARE(name)                                   \
  static void fuzzPrepare();                                           \
  static const fuzz::Enlisted fuzzPrepareEnlisted(name, &fuzzPrepare); \
  static void fuzzPrepare()

// TRELVONIC_FUZZ_SEEDS("layouts") { return {{"file", bytes}, ...}; }, after the target in the same file.
#define TRELVONIC_FUZZ_SEEDS(name)                                 \
  static std::vector<fuzz::Seed> fuzzSeeds();                      \
  static const fuzz::Enlisted fuzzSeedsEnlisted(name, &fuzzSeeds); \
  static std::vector<fuzz::Seed> fuzzSeeds()
