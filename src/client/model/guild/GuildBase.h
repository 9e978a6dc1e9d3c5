/*
 * Holds one guild's figures, as last copied from a server record, together with its members and
 * applicants. GuildState creates and updates these objects and edits both lists in place through
 * the mutable getters, while GuildRules sorts them. Guilds and members are handed around as shared
 * pointers, so one that drops out of a list lives on while somebody still holds it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schema/Messages.h"

namespace client {

// The declaration is enough for the shared pointers here; code that calls a member's methods has
// to include GuildMember.h.
class GuildMember;

// One guild. Members and applicants are known only for the player's own.
class GuildBase {
public:
  using Members = std::vector<std::shared_ptr<GuildMember>>;

  GuildBase() = default;
  // Goes through update, so that a new guild and a refreshed one take over the same fields.
  explicit GuildBase(const proto::GuildBase& record) { update(record); }

  void update(const proto::GuildBase& record);

  int64_t getId() const { return _id; }
  const std::string& getName() const { return _name; }
  int getLevel() const { return _level; }
  int getFlag() const { return _flag; }
  const std::string& getNotice() const { return _notice; }
  int64_t getExp() const { return _exp; }
  int64_t getCoin() const { return _coin; }
  int64_t getMoney() const { return _money; }
  int64_t getCreateTime() const { return _createTime; }
  int64_t getCreater() const { return _creator; }
  int getApplyLevel() const { return _applyLevel; }

  // In order of arrival, until a screen sorts them.
  Members& getMembers() { return _members; }
  const Members& getMembers() const { return _members; }
  Members& getApplyMembers() { return _applicants; }
  const Members& getApplyMembers() const { return _applicants; }
  std::shared_ptr<GuildMember> getMemberById(int64_t playerId) const;
  std::shared_ptr<GuildMember> getApplyMemberById(int64_t relationId) const;

private:
  int64_t _id = 0;
  std::string _name;
  int _level = 1;
  int _flag = 0;
  std::string _notice;
  int64_t _exp = 0;
  int64_t _coin = 0;
  int64_t _money = 0;
  int64_t _createTime = 0;
  int64_t _creator = 0;
  int _applyLevel = 0;
  Members _members;
  Members _applicants;
};

using GuildList = std::vector<std::shared_ptr<GuildBase>>;

}  // namespace client
