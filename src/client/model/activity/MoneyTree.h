#pragma once

#include <cstdint>
#include <string>

#include "base/Owner.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The money tree: gold for coins, a number of shakes a day by VIP level, dearer as the day goes on, and now
// and then a burst. The shake's reply is applied here, so a shake answered after its tab has gone still
// reaches the purse.
class MoneyTree : public base::Owner {
public:
  // What a successful shake brought, read before its sync was applied.
  struct Shake {
    GainedItems gains;
    int64_t coinsBefore = 0;
  };

  MoneyTree();

  // The shakes allowed a day at the player's VIP level; 0 without a row for it.
  static int getCountsMax();
  static int getUsedCount();
  // The gold of the day's shake numbered from 1, discount included.
  static int64_t priceOf(int shake);
  // The coins of a shake that does not burst, at the lord's level.
  static int64_t baseGain();
  // The chance that the next shake bursts, in 1/10000.
  static int64_t nextHitRate();
  // A chance in 1/10000 as the player reads it: 255 is "2.55%", 250 "2.5%".
  static std::string percentText(int64_t rate);

  void shake();
  // The reply, once its sync is applied.
  base::Signal<const proto::UseMoneyTreeResult&>& shaken() { return _shake.replied(); }
  const Shake& lastShake() const { return _last; }
  // Whether the coins rose by more than a plain shake gives.
  bool isBurst() const;

private:
  void onShaken(const proto::UseMoneyTreeResult& reply);

  Shake _last;
  Request<proto::UseMoneyTreeResult> _shake;
};

}  // namespace client
