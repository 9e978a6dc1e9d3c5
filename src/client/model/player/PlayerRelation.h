#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/player_state.pb.h"
#include "schema/Messages.h"

namespace client {

// Another player, as a relation record describes one.
class PlayerRelation {
public:
  PlayerRelation() = default;
  // A class that overrides a setter calls updateRelation in its own constructor instead.
  explicit PlayerRelation(const proto::RelationRecord& record) { updateRelation(record); }
  virtual ~PlayerRelation() = default;

  // Replaces every field, each through its setter; what the record lacks becomes 0 or absent.
  void updateRelation(const proto::RelationRecord& record);

  int64_t getId() const { return _id; }
  const std::string& getName() const { return _name; }
  int getLevel() const { return _level; }
  // A unit root; 1 or less for none.
  int getAvatar() const { return _avatar; }
  bool getIsOnLine() const { return _isOnLine; }
  int getVipLevel() const { return _vipLevel; }
  int getVipExp() const { return _vipExp; }
  int getMinerIdlePos() const { return _minerIdlePos; }
  int getMinerPosCount() const { return _minerPosCount; }
  std::optional<int64_t> getLastLogoutTime() const { return _lastLogoutTime; }
  const std::optional<proto::BableHelpCard>& getHelpInfo() const { return _helpInfo; }

  virtual void setId(int64_t id) { _id = id; }
  virtual void setName(std::string name) { _name = std::move(name); }
  virtual void setLevel(int level) { _level = level; }
  virtual void setAvatar(int unitRoot) { _avatar = unitRoot; }
  virtual void setIsOnLine(bool isOnLine) { _isOnLine = isOnLine; }
  virtual void setVipLevel(int level) { _vipLevel = level; }
  virtual void setVipExp(int experience) { _vipExp = experience; }
  virtual void setMinerIdlePos(int count) { _minerIdlePos = count; }
  virtual void setMinerPosCount(int count) { _minerPosCount = count; }
  virtual void setLastLogoutTime(std::optional<int64_t> time) { _lastLogoutTime = time; }
  virtual void setHelpInfo(std::optional<proto::BableHelpCard> info) { _helpInfo = std::move(info); }

private:
  int64_t _id = 0;
  std::string _name;
  int _level = 0;
  int _avatar = 0;
  bool _isOnLine = false;
  int _vipLevel = 0;
  int _vipExp = 0;
  int _minerIdlePos = 0;
  int _minerPosCount = 0;
  std::optional<int64_t> _lastLogoutTime;
  std::optional<proto::BableHelpCard> _helpInfo;
};

}  // namespace client
