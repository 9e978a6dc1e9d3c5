/*
 * Copies the fixed values out of a config row; the flags and progress keep their defaults until a
 * server state sets them.
 */
#include "client/model/achievement/AchievementData.h"

#include "config/achievement.pb.h"

namespace client {

AchievementData::AchievementData(const cfg::AchievementConfig& row)
    : _id(row.id()),
      _chainKey(row.condition()),
      _name(row.name()),
      _desc(row.desc()),
      _type{row.sheet_type()},
      _target(row.condition_para()),
      _jump{row.jump_type(), row.jump_value()},
      _bonus(rewardsFrom(row.bonus())) {}

}  // namespace client
