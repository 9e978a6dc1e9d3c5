#pragma once

#include <map>
#include <optional>
#include <set>

#include "client/model/guild/GuildBase.h"
#include "client/model/guild/GuildStageInstance.h"

namespace Trelvonic::Protocol {
class GuildSync_Applicant;
class GuildSync_Member;
class GuildSync_StageLog;
}  // namespace Trelvonic::Protocol

namespace client {

// All that the server has said about guilds: the known ones, and the player's own with its stages.
class GuildState {
public:
  // By stage id, the lines of its damage log as colour text, newest first.
  using StageRecords = std::map<int, std::vector<std::string>>;

  struct Listed {
    std::shared_ptr<GuildBase> guild;  // Null when the list lacks it.
    int position = 1;
  };

  bool getHasInited() const { return _hasInited; }
  // In order of arrival, until a screen sorts it.
  GuildList& getGuildList() { return _guilds; }
  Listed getGuildById(int64_t id) const;
  const std::set<int64_t>& getAppliedGuildsList() const { return _appliedIds; }

  bool getSelfHaveGuild() const { return _hasGuild; }
  // Not always the same record as the guild's entry in the list.
  const std::shared_ptr<GuildBase>& getSelfGuildBase() const { return _ownGuild; }
  std::shared_ptr<GuildMember> getSelfMember() const;
  const GuildStageInstance* getGuildStageInstance() const { return _instance ? &*_instance : nullptr; }
  const StageRecords& getStageRecords() const { return _stageRecords; }

  // The flag last confirmed on the flag screen, for the guild that the player is about to found.
  int getTempFlagId() const { return _tempFlag; }
  void setTempFlagId(int flagNumber) { _tempFlag = flagNumber; }

protected:
  // The player's own guild has just gone, maybe in the middle of a sync.
  virtual void onOwnGuildLost() {}

  void parseGuildSync(const proto::GuildSync& sync);
  void applyQueryResult(const proto::GuildQueryResultS2C& result);
  void applyGuildList(const proto::GuildListS2C& changes);
  void markApplied(int64_t guildId) { _appliedIds.insert(guildId); }
  // While set, the player's removal comes as no surprise and is not announced.
  void setActiveQuit(bool isQuitting) { _isActiveQuitGuild = isQuitting; }

private:
  void applyOwnGuild(const proto::GuildBase& record);
  void applyApplicant(const proto::GuildSync_Applicant& change);
  void applyMember(const proto::GuildSync_Member& change);
  void removeMember(int64_t playerId);
  void applyStageLog(const proto::GuildSync_StageLog& log);
  void leaveGuild();

  GuildList _guilds;
  std::set<int64_t> _appliedIds;
  bool _hasInited = false;
  bool _hasGuild = false;
  std::shared_ptr<GuildBase> _ownGuild;
  std::optional<GuildStageInstance> _instance;
  StageRecords _stageRecords;
  int _tempFlag = 0;
  bool _isActiveQuitGuild = false;
};

}  // namespace client
