#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace client {

// One server as the login screen offers it. Its name and status are in the player's language.
struct ServerEntry {
  std::string serverId;
  std::string name;
  int area = 0;
  std::string status;
  int stateCode = 0;  // 1 recommended, 2 idle or busy, 3 under maintenance.
  std::array<uint8_t, 3> color{};
  std::string ip;
  int port = 0;

  bool operator==(const ServerEntry&) const = default;
};

// The servers of the version file, and the one that the player has chosen.
class ServerList {
public:
  static constexpr char kPreferenceKey[] = "user_net_prefer";

  // Throws when the file is missing, malformed or lists no server.
  void initNetConfigWithJsonData();

  // Under maintenance first and recommended last, each group by falling area.
  const std::vector<ServerEntry>& getNetServerArray() const { return _servers; }
  const ServerEntry& getCurNetItem() const { return _current; }
  void setCurNetItem(ServerEntry server) { _current = std::move(server); }
  // The one that was chosen at start-up.
  const ServerEntry& getLastNetItem() const { return _last; }

private:
  std::vector<ServerEntry> _servers;
  ServerEntry _current;
  ServerEntry _last;
};

}  // namespace client
