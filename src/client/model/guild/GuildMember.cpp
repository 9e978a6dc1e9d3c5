/*
 * Turns a server's member record into a GuildMember and answers what its job and last donation
 * allow. The relation held by the base class is not touched here; GuildState updates it
 * separately.
 */
#include "client/model/guild/GuildMember.h"

#include "client/common/DailyClaim.h"
#include "protocol/guild.pb.h"

namespace client {

using GuildConfig::MemberType;

namespace {

// A job without a case becomes empty and not some default rank, so isManager is false for it and
// sortMembers puts it last.
std::optional<MemberType> jobOf(const proto::GuildMemberRecord& record) {
  switch (record.job()) {
    case proto::GuildMemberRecord::CHAIRMAN: return MemberType::Chairman;
    case proto::GuildMemberRecord::VICE_CHAIRMAN: return MemberType::ViceChairman;
    case proto::GuildMemberRecord::ELITE: return MemberType::Elite;
    case proto::GuildMemberRecord::ORDINARY: return MemberType::Normal;
    default: return std::nullopt;
  }
}

}  // namespace

void GuildMember::updateGuildMember(const proto::GuildMemberRecord& record) {
  _playerId = record.player();
  _job = jobOf(record);
  _point = record.point();
  _isChatBanned = record.ban_chat();
  _joinTime = record.join_time();
  _donateTime = record.donate_time();
  _guildId = record.guild_id();
}

std::optional<int> GuildMember::getJobId() const {
  return _job ? std::optional(static_cast<int>(*_job)) : std::nullopt;
}

bool GuildMember::isManager() const {
  return _job == MemberType::Chairman || _job == MemberType::ViceChairman;
}

// Looks at the last donation time alone, not at the job or the guild.
bool GuildMember::canDonate() const { return isPastMidnightSince(_donateTime); }

}  // namespace client
