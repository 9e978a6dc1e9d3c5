#pragma once

#include <memory>

#include "base/Owner.h"

namespace shell {
class ActionQueue;
}

namespace client {

// The whole client, from the loading picture on. Its host supplies the engine, the settings and the shell's
// services, and keeps them for as long as it lives.
class Client : public base::Owner {
public:
  // Shows the loading picture; the rest of the start-up follows a moment later, within one frame.
  explicit Client(shell::ActionQueue& queue);
  ~Client();

  // False while the loading picture shows, and for good when the start-up has failed.
  bool isStarted() const { return _isStarted; }

private:
  struct Services;

  void start();
  void startServices();
  void enterFirstScreen();
  // After a file of the data folder broke the start-up: begins again without it.
  void restartWithout(const std::string& file);

  shell::ActionQueue& _queue;
  std::unique_ptr<Services> _services;
  bool _isStarted = false;
};

}  // namespace client
