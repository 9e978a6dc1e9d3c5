#pragma once

#include <cstdint>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// Uses items of the bag: the server opens, eats or applies them and says what they brought.
class ItemUse : public base::Service<ItemUse>, public base::Owner {
public:
  using Reply = proto::UseItemResultS2C;

  ItemUse();

  // `stack` is the instance id of the bag's stack.
  void use(int64_t stack, int count);
  // What the last granted use brought, read before it was added to the inventory.
  const GainedItems& gained() const { return _gained; }

  base::Signal<const Reply&>& used() { return _use.replied(); }

private:
  void onUsed(const Reply& reply);

  Request<Reply> _use;
  GainedItems _gained;
};

inline ItemUse& itemUse() { return ItemUse::Instance(); }

}  // namespace client
