#pragma once

#include "client/model/guild/GuildConfig.h"
#include "client/model/player/PlayerRelation.h"

namespace Trelvonic::Protocol {
class GuildMemberRecord;
}

namespace client {

// A member of a guild, or an applicant, of whom only the relation is known.
class GuildMember : public PlayerRelation {
public:
  void updateGuildMember(const proto::GuildMemberRecord& record);

  int64_t getPlayerId() const { return _playerId; }
  // Absent for an applicant, and for a job that this client does not know.
  std::optional<GuildConfig::MemberType> getJob() const { return _job; }
  std::optional<int> getJobId() const;
  int64_t getPoint() const { return _point; }
  bool getBanChat() const { return _isChatBanned; }
  int64_t getJoinTime() const { return _joinTime; }
  int64_t getDonateTime() const { return _donateTime; }
  int64_t getGuildId() const { return _guildId; }

  bool isManager() const;
  bool canDonate() const;

private:
  int64_t _playerId = 0;
  std::optional<GuildConfig::MemberType> _job;
  int64_t _point = 0;
  bool _isChatBanned = false;
  int64_t _joinTime = 0;
  int64_t _donateTime = 0;
  int64_t _guildId = 0;
};

}  // namespace client
