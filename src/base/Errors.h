#pragma once

#include <exception>
#include <functional>
#include <string>

#include "base/Service.h"

namespace base {

// The global error handler: logs the error with a call trace. It never ends the process.
void reportError(const std::string& text);
// For a server, whose console is read by whoever runs it: the error is one line there, and its call trace
// goes only to the log's file.
void reportErrorInOneLine(const std::string& text);

// Runs one piece of work. An exception ends that work and is reported; the result tells whether it finished.
template <class Work>
bool guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    reportError(error.what());
    return false;
  }
}

// While one lives, reported errors are also handed to it, as one line with their trace.
class ErrorDisplay : public Service<ErrorDisplay> {
public:
  explicit ErrorDisplay(std::function<void(const std::string&)> show) : _show(std::move(show)) {}
  void show(const std::string& text);

private:
  std::function<void(const std::string&)> _show;
  bool _isShowing = false;
};

}  // namespace base
