/*
 * Refreshes another player's data through virtual setters, so that a subclass can react to each
 * value.
 */
#include "client/model/player/PlayerRelation.h"

namespace client {

void PlayerRelation::updateRelation(const proto::RelationRecord& record) {
  setId(record.id());
  setName(record.name());
  setLevel(record.level());
  setAvatar(record.avatar());
  setIsOnLine(record.is_on_line());
  setVipLevel(record.vip_level());
  setMinerIdlePos(record.mineridlepos());
  setMinerPosCount(record.minerposcount());
  // An unset time would read 0 and pass for a real one; nullopt keeps the two apart.
  setLastLogoutTime(record.has_last_logout_time() ? std::optional(record.last_logout_time()) : std::nullopt);
  setVipExp(record.vip_exp());
  setHelpInfo(record.has_help_info() ? std::optional(record.help_info()) : std::nullopt);
}

}  // namespace client
