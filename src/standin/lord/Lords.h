#pragma once

#include "standin/core/Feature.h"

namespace standin {

// What a new lord starts with, what grows with the level, and what is cleared at midnight.
class Lords : public Feature {
public:
  explicit Lords(Game& game);

  void onCreate(Player& player) override;
  void onLogin(Player& player) override;
  void onLogout(Player& player) override;
  void onNewDay(Player& player) override;
  void onLevelUp(Player& player) override;

private:
  void saveGuideStep(Request& request, const proto::SaveNewBirdStep& message);
  void changeAvatar(Request& request, const proto::ChangeAvatar& message);
};

}  // namespace standin
