/*
 * Keeps the client's picture of guilds up to date from the full query result, from changes to the
 * guild list and from syncs of the player's own guild. A query result rebuilds the list first and
 * then sends its guild part through parseGuildSync. The own guild and the list's entry with the
 * same id can be two objects, and an update to one does not reach the other. When the guild is
 * lost, leaveGuild clears what belongs to it and then calls onOwnGuildLost.
 */
#include "client/model/guild/GuildState.h"

#include <algorithm>
#include <ranges>

#include "client/common/ColourText.h"
#include "client/common/TimeAgo.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/guild.pb.h"

namespace client {

using proto::GuildSync;

// The position counts from 1, so the third entry gives 3, and it is the rank once sortGuilds has
// run. An unknown id gives a null guild with position 1.
GuildState::Listed GuildState::getGuildById(int64_t id) const {
  const auto found = std::ranges::find(_guilds, id, &GuildBase::getId);
  if (found == _guilds.end()) return {};
  return {*found, static_cast<int>(found - _guilds.begin()) + 1};
}

std::shared_ptr<GuildMember> GuildState::getSelfMember() const {
  return _ownGuild ? _ownGuild->getMemberById(player().getId()) : nullptr;
}

void GuildState::applyQueryResult(const proto::GuildQueryResultS2C& result) {
  _guilds.clear();
  for (const auto& record : result.guildlist()) _guilds.push_back(std::make_shared<GuildBase>(record));
  if (result.flag()) {
    _hasGuild = true;
    // Dropped so that the sync fills a fresh object; otherwise the old members would stay beside
    // the ones it adds.
    _ownGuild.reset();
    parseGuildSync(result.guild());
  } else {
    leaveGuild();
  }
  _hasInited = true;
  _appliedIds = {result.apply_guild().begin(), result.apply_guild().end()};
}

void GuildState::applyGuildList(const proto::GuildListS2C& changes) {
  // An id that is not listed gives null, which equals no entry, so nothing is erased.
  for (const auto& dismissed : changes.dismiss())
    std::erase(_guilds, getGuildById(dismissed.guild_id()).guild);
  for (const auto& record : changes.new_guild()) {
    if (const auto known = getGuildById(record.guild_id()).guild) {
      // Changed in place, so that whoever holds this guild sees the new values.
      known->update(record);
    } else {
      _guilds.push_back(std::make_shared<GuildBase>(record));
    }
  }
}

void GuildState::parseGuildSync(const GuildSync& sync) {
  // Comes before applicants and members, because they are stored in the own guild, which this call
  // may create.
  if (sync.base().sync()) applyOwnGuild(sync.base().base());
  if (sync.instance().sync()) {
    // Made even when the sync carries no instance data, so getGuildStageInstance can return an
    // object with its default values.
    if (!_instance) _instance.emplace();
    if (sync.instance().has_instance()) _instance->update(sync.instance().instance());
  }
  if (_ownGuild) {
    // Applicants go before members, because a member change can remove the player and reset
    // _ownGuild, which applyApplicant needs.
    for (const auto& change : sync.apply()) applyApplicant(change);
    for (const auto& change : sync.member()) applyMember(change);
  }
  for (const auto& log : sync.record()) applyStageLog(log);
}

void GuildState::applyOwnGuild(const proto::GuildBase& record) {
  if (!_ownGuild) _ownGuild = std::make_shared<GuildBase>();
  // A record without an id leaves the stored figures alone but still marks the player as having a
  // guild.
  if (record.has_guild_id()) _ownGuild->update(record);
  _hasGuild = true;
  // Adds the own guild when the list has no entry with its id; then both share one object.
  if (!getGuildById(_ownGuild->getId()).guild) _guilds.push_back(_ownGuild);
}

void GuildState::applyApplicant(const GuildSync::Applicant& change) {
  auto& applicants = _ownGuild->getApplyMembers();
  const auto known = _ownGuild->getApplyMemberById(change.data().id());
  switch (change.sync()) {
    case GuildSync::_ADD_:
      applicants.emplace_back(std::make_shared<GuildMember>())->updateRelation(change.data());
      break;
    case GuildSync::_UPDATE_:
      if (known) known->updateRelation(change.data());
      break;
    case GuildSync::_REMOVE_: std::erase(applicants, known); break;
    default: break;
  }
}

// An earlier change of the same sync may have removed the player, and the guild with it.
void GuildState::applyMember(const GuildSync::Member& change) {
  if (!_ownGuild) return;
  std::shared_ptr<GuildMember> member;
  switch (change.sync()) {
    case GuildSync::_ADD_:
      // The new record is still empty; the common lines after the switch fill it in.
      member = _ownGuild->getMembers().emplace_back(std::make_shared<GuildMember>());
      break;
    case GuildSync::_UPDATE_: member = _ownGuild->getMemberById(change.player().player()); break;
    case GuildSync::_REMOVE_: return removeMember(change.player().player());
    default: break;
  }
  // Reached with null for an update of an unknown member or an unknown kind of change, both of
  // which are ignored.
  if (!member) return;
  member->updateGuildMember(change.player());
  if (change.has_data()) member->updateRelation(change.data());
}

void GuildState::removeMember(int64_t playerId) {
  const bool isExpected = std::exchange(_isActiveQuitGuild, false);
  const auto member = _ownGuild->getMemberById(playerId);
  if (!member) return;
  std::erase(_ownGuild->getMembers(), member);
  if (playerId != player().getId()) return;

  leaveGuild();
  if (isExpected) return;
  // The local pointer keeps the record readable after leaveGuild has let go of the guild. The
  // removal of a chairman is announced as the end of the guild.
  const bool wasChairman = member->getJob() == GuildConfig::MemberType::Chairman;
  prompts().toast(wasChairman ? _tr("guild_has_been_deleted") : _tr("leave_guild_success"));
}

void GuildState::leaveGuild() {
  // Read before the fields are reset, so that a player who had no guild does not set off
  // onOwnGuildLost below.
  const bool hadGuild = _hasGuild || _ownGuild;
  _hasGuild = false;
  _ownGuild.reset();
  _instance.reset();
  _stageRecords.clear();
  // Called last, so that the handler already finds the guild, instance and logs gone.
  if (hadGuild) onOwnGuildLost();
}

void GuildState::applyStageLog(const GuildSync::StageLog& log) {
  // A log replaces the stage's earlier lines. For an unknown stage the entry stays, but empty.
  auto& lines = _stageRecords[log.stage()];
  lines.clear();
  const auto stage = Scenario::Instance().getStageById(log.stage());
  if (!stage) return;
  // Walked backwards to put the newest line first. Names are escaped because the lines are colour
  // text, where a player's name could otherwise be read as markup.
  for (const auto& line : log.record() | std::views::reverse) {
    lines.push_back(_tr("guild_log", {{"name", escapeColourText(line.name())},
                                      {"stage", stage->getStageName(false)},
                                      {"damage", line.damage()},
                                      {"time", line.has_time() ? timeAgoText(line.time()) : ""}}));
  }
}

}  // namespace client
