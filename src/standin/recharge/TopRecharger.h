#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The player who has recharged the most, whom the others may praise.
class TopRecharger : public Feature {
public:
  using Feature::Feature;

  void greet(Player& player) override;
};

}  // namespace standin
