#pragma once

#include <optional>
#include <vector>

#include "base/Service.h"
#include "client/model/item/Reward.h"

namespace client {

// The gifts for time spent online. They are worked out once, for the level at which they are first asked for.
class OnlineBonus : public base::Service<OnlineBonus> {
public:
  struct Step {
    int time = 0;
    GainedItems bonus;
  };

  const std::vector<Step>& getOnlineBonusArray();

private:
  std::optional<std::vector<Step>> _steps;
};

}  // namespace client
