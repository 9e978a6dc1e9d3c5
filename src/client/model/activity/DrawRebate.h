#pragma once

#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// Claims what a draw rebate offer has released. The offers' records are the draw hall's; the reply's sync
// brings them up to date, once, whether or not the tab that asked is still there.
class DrawRebate : public base::Owner {
public:
  using Reply = proto::QueryDrawCardRebateResultS2C;

  DrawRebate();

  void claim(int rebateId);
  // Heard only for an answer to this model's own question: the day surprise asks with the same message.
  base::Signal<const Reply&>& claimed() { return _claimed; }
  // Read before the reply's sync is applied.
  const GainedItems& lastGains() const { return _gained; }

private:
  void onClaimed(const Reply& reply);

  GainedItems _gained;
  bool _isOwnAnswer = false;
  Request<Reply> _claim;
  base::Signal<const Reply&> _claimed;
};

}  // namespace client
