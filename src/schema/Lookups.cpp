/*
 * Answers single questions from the loaded tables, so AllConfig::init has to have run.
 */
#include "schema/Lookups.h"

#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "schema/AllConfig.h"

namespace schema {

int64_t initData(InitData id) { return AllConfig::characterinitdata().at(static_cast<int>(id)).data(); }

std::optional<int64_t> costOfUse(int costType, int use) {
  // Both ends count: a row from 2 to 5 covers uses 2 and 5.
  const auto* row = AllConfig::cost().findIf([&](const auto& cost) {
    return cost.type() == costType && cost.min_count() <= use && use <= cost.max_count();
  });
  return row ? std::optional<int64_t>(row->cost()) : std::nullopt;
}

int vipPrivilege(int privilegeId, int vipLevel) {
  const auto* row = AllConfig::vip_privilege().find(privilegeId);
  // The level is the index: with 3 values, level 2 reads the last and level 3 gives 0.
  return row && vipLevel >= 0 && vipLevel < row->privilege_size() ? row->privilege(vipLevel) : 0;
}

}  // namespace schema
