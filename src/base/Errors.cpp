/*
 * Logs an error with the call stack of that moment and, while an ErrorDisplay lives, hands it the
 * same text. The display's function runs under guarded, whose failure comes back to reportError
 * and so to show again; _isShowing ends that loop there.
 */
#include "base/Errors.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"

namespace base {
namespace {

constexpr int kTraceDepth = 16;
constexpr int kRuleWidth = 40;

std::string callTrace() {
  std::array<void*, kTraceDepth> frames;
  const int depth = backtrace(frames.data(), kTraceDepth);
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth),
                                                           &std::free);
  std::string trace;
  // Skips callTrace and its caller. If backtrace_symbols fails it gives null, and the trace stays
  // empty.
  for (int frame = 2; names && frame < depth; ++frame) {
    trace += "\n\t" + std::filesystem::path(names.get()[frame]).filename().string();
  }
  return trace;
}

}  // namespace

void reportError(const std::string& text) {
  const std::string rule(kRuleWidth, '-');
  const std::string trace = callTrace();
  log::error("{}\nERROR: {}\nstack traceback:{}\n{}", rule, text, trace, rule);

  if (auto* display = ErrorDisplay::find()) {
    std::string line = text + trace;
    // Taken as unsigned, the bytes of UTF-8 letters are 128 or more and stay; as signed chars they
    // would be negative and erased.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    display->show(line);
  }
}

void reportErrorInOneLine(const std::string& text) {
  std::string line = text;
  std::ranges::replace_if(
      line, [](unsigned char byte) { return byte < ' '; }, ' ');
  log::error("{}", line);
  log::debug("The call trace of that error:{}", callTrace());
}

void ErrorDisplay::show(const std::string& text) {
  // An error in the display itself is only logged.
  if (std::exchange(_isShowing, true)) return;
  guarded([&] { _show(text); });
  _isShowing = false;
}

}  // namespace base
