#pragma once

#include "base/Owner.h"

namespace client {

class ScenarioChapter;

// Who finds out that gold is short: the offer leads to a recharge, the server's refusal repeats the offer.
enum class GoldCheck { ByOffer, ByServer };

// For a chapter with no elite stage left to sweep: offers one more try for each that may still buy one.
void offerEliteTries(const ScenarioChapter& chapter, base::Owner& asker,
                     GoldCheck check = GoldCheck::ByOffer);

}  // namespace client
