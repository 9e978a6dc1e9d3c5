#pragma once

#include "config/campaign.pb.h"
#include "protocol/battle.pb.h"
#include "standin/player/Player.h"

namespace standin {

enum class StageType { Normal = 1, Elite = 2, Hidden = 4, HiddenElite = 5, Activity = 6 };

inline StageType typeOf(const cfg::StageConfig& stage) { return StageType{stage.stage_type()}; }
bool isElite(const cfg::StageConfig& stage);
bool isOfCampaign(const cfg::StageConfig& stage);

// A player's records of the stages: what is open, what is passed, and the tries of the day.
class StageBook {
public:
  using Stage = cfg::StageConfig;
  using Refusal = proto::FightErrorBS2CS::Error;

  explicit StageBook(Player& player) : _player(player) {}

  bool isPassed(int stage) const;
  // The passed stages of the chapter's normal track.
  int starsOf(int chapter) const;
  // By the stages before it and the player's level; NO_ERROR_CODE when it is.
  Refusal checkOpen(const Stage& stage) const;
  // Also whether tries, cooldown and stamina allow so many wins now.
  Refusal checkEntry(const Stage& stage, int times = 1) const;
  int staminaCost(const Stage& stage) const;
  int boughtToday(const Stage& stage) const;

  // Takes a try, and starts the cooldown.
  void useTry(const Stage& stage);
  // Counts a win and opens the stages that follow.
  void pass(const Stage& stage);
  // It can be used at once, whatever the cooldown.
  void addBoughtTry(const Stage& stage);

  void beginDay();
  // Gives or takes tries as the activity that raises the daily limit begins or ends.
  void followActivities();

private:
  const proto::InstanceData* find(int stage) const;
  proto::InstanceData& open(const Stage& stage);
  int dailyLimit(const Stage& stage) const;
  bool isCoolingDown(const Stage& stage) const;
  bool hasEveryStarOf(int chapter) const;

  Player& _player;
};

}  // namespace standin
