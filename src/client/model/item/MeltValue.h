#pragma once

#include "client/common/Consts.h"

namespace client {

// What melting a card or a card chip costs in coins, and what it yields.
struct MeltValue {
  int cost = 0;
  CurrencyType currencyType{};
  int gain = 0;

  // Throws when the tables have no value for it.
  static MeltValue of(int configId);
};

}  // namespace client
