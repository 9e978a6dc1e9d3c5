#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The players' mail boxes.
class Mails : public Feature {
public:
  using Feature::Feature;

  // A letter from the game itself. The rewards wait in it until they are claimed.
  void deliver(Player& player, const std::string& title, const std::string& content, const Rewards& rewards);

  void greet(Player& player) override;
};

}  // namespace standin
