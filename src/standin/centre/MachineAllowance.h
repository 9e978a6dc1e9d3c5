#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace standin {

// How many of something, guests or new accounts, each machine may make within the hour. Safe on any thread.
class MachineAllowance {
public:
  // `what` names them in the log.
  MachineAllowance(std::function<int64_t()> now, int anHour, std::string what)
      : _now(std::move(now)), _anHour(anHour), _what(std::move(what)) {}

  // Counts one against the peer's machine when it may be made. A peer of the server's own process, which has
  // no address, is not counted.
  bool take(const std::string& peer);

  // Every address of the loopback network is this machine: a client may bind its sockets to any of them, so
  // they tell nobody apart. Other addresses are their own machine.
  static std::string machineOf(const std::string& peer);

private:
  std::function<int64_t()> _now;
  int _anHour;
  std::string _what;
  std::mutex _mutex;
  // The times of each machine's within the last hour. Kept in memory only: a restart forgives.
  std::map<std::string, std::deque<int64_t>> _made;
};

}  // namespace standin
