#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace standin {

// How many guests each machine may make within the hour, however it makes them: on the game port or as
// temporary accounts of the account centre. Safe on any thread.
class GuestAllowance {
public:
  // A player alone needs a few at the most; without a bound one client could fill the stores, and the door,
  // with guests.
  static constexpr int kGuestsAnHour = 5;

  explicit GuestAllowance(std::function<int64_t()> now) : _now(std::move(now)) {}

  // Counts the guest against the peer's machine when it may be made. A peer of the server's own process,
  // which has no address, is not counted.
  bool take(const std::string& peer);

  // Every address of the loopback network is this machine: a client may bind its sockets to any of them, so
  // they tell nobody apart. Other addresses are their own machine.
  static std::string machineOf(const std::string& peer);

private:
  std::function<int64_t()> _now;
  std::mutex _mutex;
  // The times of each machine's guests within the last hour. Kept in memory only: a restart forgives.
  std::map<std::string, std::deque<int64_t>> _made;
};

}  // namespace standin
