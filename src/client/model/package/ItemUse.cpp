#include "client/model/package/ItemUse.h"

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/bag.pb.h"

namespace client {

ItemUse::ItemUse() : _use(this, &ItemUse::onUsed) {}

void ItemUse::use(int64_t stack, int count) {
  proto::UseItemC2S request;
  request.set_item(static_cast<int32_t>(stack));
  request.set_count(count);
  _use.send(request);
}

// The bag sends the same request: a reply that this model did not ask for is the bag's to read first.
void ItemUse::onUsed(const Reply& reply) {
  _gained.clear();
  if (!_use.pending() || reply.error() != reply.NO_ERROR_CODE) return;
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
