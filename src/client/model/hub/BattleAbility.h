#pragma once

#include <cstdint>

#include "client/model/item/ItemLists.h"

namespace client {

// The one figure by which screens compare line-ups. The server's fights do not use it.
int64_t getBattleAbilityForCards(const CardList& cards);

}  // namespace client
