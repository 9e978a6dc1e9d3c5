/*
 * Keeps a sliding count for the last hour: an address is reduced to a machine's name, times that
 * no longer count are dropped under the lock, and what is left is compared with the limit.
 */
#include "standin/centre/MachineAllowance.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "base/Log.h"

namespace standin {
namespace {

constexpr int64_t kHour = 3600;
constexpr char kThisMachine[] = "this machine";

}  // namespace

std::string MachineAllowance::machineOf(const std::string& peer) {
  in_addr v4{};
  if (inet_pton(AF_INET, peer.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == 127 ? kThisMachine : peer;
  in6_addr v6{};
  if (inet_pton(AF_INET6, peer.c_str(), &v6) != 1) return peer;
  if (IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127)) return kThisMachine;
  return peer;
}

bool MachineAllowance::take(const std::string& peer) {
  if (peer.empty()) return true;
  const std::string machine = machineOf(peer);
  const std::lock_guard lock(_mutex);
  const int64_t now = _now();
  // Machines that made none within the hour are forgotten, so that the list stays short.
  for (auto entry = _made.begin(); entry != _made.end();) {
    // The front is the oldest time; one exactly 3600 seconds old no longer counts. A front time
    // ahead of `now`, left by a clock set back, goes too.
    auto& times = entry->second;
    while (!times.empty() && (times.front() <= now - kHour || times.front() > now)) times.pop_front();
    entry = times.empty() ? _made.erase(entry) : std::next(entry);
  }
  auto& times = _made[machine];
  if (std::ssize(times) >= _anHour) {
    base::log::info("Refused: {} {} came from {} within the hour", times.size(), _what, machine);
    return false;
  }
  times.push_back(now);
  return true;
}

}  // namespace standin
