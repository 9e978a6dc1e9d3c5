#pragma once

#include <optional>

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The gifts of reaching levels: the server hands out the next one, in level order.
class LevelGifts : public base::Owner {
public:
  using Reply = proto::AskForLevelRewardResult;
  enum class Bag { Items, Cards, Equipment };

  LevelGifts();

  // The first bag, in the order items, cards, equipment, that has no free cell for a kind of these rewards.
  static std::optional<Bag> fullBagFor(const RewardList& rewards);

  void askForLevelReward();
  // The gains are read before the reply's sync is applied.
  base::Signal<const Reply&>& claimed() { return _claim.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void onClaimed(const Reply& reply);

  GainedItems _gained;
  Request<Reply> _claim;
};

}  // namespace client
