#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Feeds experience items to a card, which grows no higher than its lord's level.
class ExperienceFeed : public Feature {
public:
  explicit ExperienceFeed(Game& game);

private:
  void feed(Request& request, const proto::EatCard& message);
};

}  // namespace standin
