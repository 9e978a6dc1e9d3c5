#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A fuzz target hands bytes from outside to one of the game's readers. It returns when the reader refused or
// took them as the game would; it aborts, through `fuzz::fail` or a sanitizer, when the reader broke.
namespace fuzz {

using Entry = void (*)(std::string_view input);

struct Target {
  std::string name;  // As the program is named: fuzz-<name>.
  Entry entry;
};

const std::vector<Target>& targets();

struct Enlisted {
  Enlisted(std::string name, Entry entry);
};

// A finding that no sanitizer sees: the reader left its state broken or let an error through.
[[noreturn]] void fail(std::string_view what);

}  // namespace fuzz

// TRELVONIC_FUZZ_TARGET("frames") { ...input... }; the name is the file's, FramesTarget.cpp.
#define TRELVONIC_FUZZ_TARGET(name)                           \
  static void fuzzEntry(std::string_view input);              \
  static const fuzz::Enlisted fuzzEnlisted(name, &fuzzEntry); \
  static void fuzzEntry(std::string_view input)
