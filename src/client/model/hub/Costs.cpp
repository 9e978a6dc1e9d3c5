#include "client/model/hub/Costs.h"

#include "client/config/AllConfig.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"

namespace client {

std::optional<int64_t> costOfUse(int costType, int use) {
  for (const auto& row : AllConfig::cost()) {
    if (row.type() == costType && row.min_count() <= use && use <= row.max_count()) return row.cost();
  }
  return std::nullopt;
}

std::map<int, int64_t> costsByUse(int costType) {
  std::map<int, int64_t> costs;
  for (const auto& row : AllConfig::cost()) {
    if (row.type() != costType) continue;
    for (int use = row.min_count(); use <= row.max_count(); ++use) costs[use] = row.cost();
  }
  return costs;
}

int vipPrivilege(int privilegeId, int vipLevel) {
  const auto* row = AllConfig::vip_privilege().find(privilegeId);
  return row && vipLevel >= 0 && vipLevel < row->privilege_size() ? row->privilege(vipLevel) : 0;
}

}  // namespace client
