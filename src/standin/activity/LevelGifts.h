#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The gifts of reaching levels, claimed one at a time in level order.
class LevelGifts : public Feature {
public:
  explicit LevelGifts(Game& game);

private:
  void claim(Request& request, const proto::AskForLevelReward&);
};

}  // namespace standin
