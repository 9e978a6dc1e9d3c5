#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Achievements follow the player's deeds and standings; their rewards and points are claimed one by one, and
// the official rank that the points reach pays a gift once a day.
class Achievements : public Feature {
public:
  explicit Achievements(Game& game);

  // Brings `state().achievement_state()` up to date, and gives what changed.
  static proto::PlayerAchievementState refresh(Player& player);

  void onLogin(Player& player) override { refresh(player); }
  void onTick(Player& player) override;
  void onDeed(Player& player, cfg::Deed, int64_t) override { onTick(player); }

private:
  void claim(Request& request, const proto::AskForAchievementDrop& message);
  void claimGift(Request& request, const proto::AskForAchievementGift&);
};

}  // namespace standin
