#pragma once

#include "standin/core/Feature.h"

namespace standin {

// What scrolls on everybody's ticker.
class Notices : public Feature {
public:
  // Rows of the desc table, with the parts that follow the player's name.
  enum class Event {
    ReachedLevel = 1,   // "keep_win", which shows a plain number
    GotGeneral = 2,     // "card_star", "card"
    GotEquipment = 3,   // "equip"
    WinningStreak = 4,  // "keep_win"
    KilledBoss = 5,     // "boss_id"
  };
  struct Part {
    std::string type;
    int64_t data = 0;
  };

  using Feature::Feature;

  void announce(Event event, const Player& player, const std::vector<Part>& parts);
  // An operator's own words.
  void announce(const std::string& text);

  void onLevelUp(Player& player) override;
};

}  // namespace standin
