#pragma once

#include <optional>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"

namespace client {

// The gifts for time spent online. They are worked out once, for the level at which they are first asked for.
class OnlineBonus : public base::Service<OnlineBonus>, public base::Owner {
public:
  using Reply = proto::AskForOnlineRewardResult;

  struct Step {
    int time = 0;
    GainedItems bonus;
  };

  OnlineBonus();

  const std::vector<Step>& getOnlineBonusArray();

  // Claims the gift that is due now.
  void claim();
  base::Signal<const Reply&>& claimed() { return _claim.replied(); }
  // What the last granted claim brought, read before it was added to the inventory.
  const GainedItems& gained() const { return _gained; }

private:
  void onClaimed(const Reply& reply);

  Request<Reply> _claim;
  GainedItems _gained;
  std::optional<std::vector<Step>> _steps;
};

}  // namespace client
