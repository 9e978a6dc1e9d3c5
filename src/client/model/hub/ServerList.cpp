/*
 * Reads the version file, turns its server list into sorted entries and picks the one that starts
 * out as chosen. The checks come before the old list is cleared, so a file that fails them leaves
 * the earlier servers in place. The stored preference is an area number, matched after sorting
 * because the fallback is the last entry.
 */
#include "client/model/hub/ServerList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "client/common/NumberHelp.h"
#include "client/framework/Localization.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

using Json = nlohmann::json;

constexpr char kVersionFile[] = "version";

struct Status {
  std::string_view word;
  int stateCode;
  std::array<uint8_t, 3> color;
};

// The first also stands for any word that is not here.
constexpr Status kStatuses[] = {
    {"idle", 2, {84, 238, 0}},
    {"recommend", 1, {84, 238, 0}},
    {"busy", 2, {255, 210, 0}},
    {"maintain", 3, {178, 178, 178}},
};

// The file may write a number as a text, and the other way round.
std::string textOf(const Json& server, const char* key) {
  // A text is returned without its quotes and a number as its digits, so 8080 gives the same
  // result either way; a missing key gives an empty text.
  if (!server.contains(key)) return {};
  return server[key].is_string() ? server[key].get<std::string>() : server[key].dump();
}

int numberOf(const Json& server, const char* key) {
  // Clamping comes before the cast, because converting a double that an int cannot hold is
  // undefined.
  return static_cast<int>(std::clamp<double>(NumberHelp::toNumber(textOf(server, key)), INT_MIN, INT_MAX));
}

ServerEntry entryOf(const Json& server) {
  const std::string word = textOf(server, "status");
  const auto known = std::ranges::find(kStatuses, word, &Status::word);
  // An unknown word takes the code and colour of idle, yet its own text is still shown.
  const Status& status = known == std::end(kStatuses) ? kStatuses[0] : *known;
  return {.serverId = textOf(server, "serverId"),
          .name = _tran(textOf(server, "name")),
          .area = numberOf(server, "area"),
          .status = _tran(word),
          .stateCode = status.stateCode,
          .color = status.color,
          .ip = textOf(server, "ip"),
          .port = numberOf(server, "port")};
}

}  // namespace

void ServerList::initNetConfigWithJsonData() {
  const Json version = Json::parse(base::Files::Instance().read(kVersionFile), nullptr, false);
  const Json list = version.contains("netConfig") ? version["netConfig"] : Json();
  if (version.is_discarded()) throw base::FileError(kVersionFile, "is not JSON");
  if (!list.is_array() || list.empty())
    throw base::FileError(kVersionFile, "it holds no list of servers", base::FileError::Fault::Incomplete);

  _servers.clear();
  for (const Json& server : list) _servers.push_back(entryOf(server));
  // Pairs compare by state first, then area: (3, 1) comes before (2, 9), then (2, 4), then (1,
  // 12).
  std::ranges::stable_sort(_servers, std::greater(), [](const ServerEntry& server) {
    return std::pair(server.stateCode, server.area);
  });

  const int64_t area = shell::KeyValueStore::Instance().getInteger(kPreferenceKey);
  const auto preferred = std::ranges::find(_servers, area, &ServerEntry::area);
  _current = _last = preferred == _servers.end() ? _servers.back() : *preferred;
}

}  // namespace client
