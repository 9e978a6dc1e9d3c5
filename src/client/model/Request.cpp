/*
 * Applies the syncs of a successful reply, and ends the spinner hold that waited for a reply, at
 * once or after a delay.
 */
#include "client/model/Request.h"

#include "client/model/package/ReplySyncs.h"
#include "client/model/package/SyncKeeper.h"

namespace client {

void applySyncsOf(const schema::Message& reply) {
  if (!isSuccess(reply)) return;
  for (const auto* sync : syncsOf(reply)) SyncKeeper::Instance().hold(*sync).apply();
}

void endWaitFor(const schema::Message& reply, int spinner, double heldAfterSuccess, engine::Timer& hold,
                base::Owner& owner) {
  if (spinner == 0 || heldAfterSuccess <= 0 || !isSuccess(reply)) return prompts().releaseSpinner(spinner);
  // The hold's number is captured, so a spinner held by a later request outlives this timer.
  hold = engine::scheduler().after(heldAfterSuccess,
                                   {&owner, [spinner](double) { prompts().releaseSpinner(spinner); }});
}

}  // namespace client
