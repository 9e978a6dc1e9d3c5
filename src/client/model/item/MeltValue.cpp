/*
 * Looks up what melting a config id costs and yields in the jianghun table, and throws when it has
 * no row there.
 */
#include "client/model/item/MeltValue.h"

#include <fmt/format.h>

#include <stdexcept>

#include "client/config/AllConfig.h"
#include "config/card.pb.h"

namespace client {

MeltValue MeltValue::of(int configId) {
  const auto* row = AllConfig::jianghun().find(configId);
  if (!row) throw std::runtime_error(fmt::format("AllConfig.jianghun[{}] error", configId));
  return {row->cost(), CurrencyType{row->currency_type()}, row->currency()};
}

}  // namespace client
