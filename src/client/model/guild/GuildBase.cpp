/*
 * Copies a server record into a guild and finds single people in its two lists. The lists are
 * filled elsewhere, and an update leaves them as they are.
 */
#include "client/model/guild/GuildBase.h"

#include <algorithm>

#include "client/model/guild/GuildMember.h"
#include "protocol/guild.pb.h"

namespace client {

// Takes over every field below at once, so one that the message leaves unset ends up with the
// message's default and not with its old value.
void GuildBase::update(const proto::GuildBase& record) {
  _id = record.guild_id();
  _name = record.guild_name();
  _level = record.guild_level();
  _flag = record.guild_flag();
  _notice = record.guild_notice();
  _exp = record.guild_exp();
  _coin = record.guild_coin();
  _money = record.guild_money();
  _createTime = record.guild_create();
  _creator = record.guild_creater();
  _applyLevel = record.guild_apply();
}

std::shared_ptr<GuildMember> GuildBase::getMemberById(int64_t playerId) const {
  const auto found = std::ranges::find(_members, playerId, &GuildMember::getPlayerId);
  return found == _members.end() ? nullptr : *found;
}

// Searches by relation id, because GuildState fills in no player id for an applicant.
std::shared_ptr<GuildMember> GuildBase::getApplyMemberById(int64_t relationId) const {
  const auto found = std::ranges::find(_applicants, relationId, &GuildMember::getId);
  return found == _applicants.end() ? nullptr : *found;
}

}  // namespace client
