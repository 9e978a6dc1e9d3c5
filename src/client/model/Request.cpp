#include "client/model/Request.h"

#include "client/model/package/ReplySyncs.h"
#include "client/model/package/SyncKeeper.h"

namespace client {

void applySyncsOf(const schema::Message& reply) {
  if (!isSuccess(reply)) return;
  for (const auto* sync : syncsOf(reply)) SyncKeeper::Instance().hold(*sync).apply();
}

}  // namespace client
