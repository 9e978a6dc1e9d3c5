/*
 * Prices come from the row keyed by two ranks: maximum 5 and rank 3 give 63001.
 */
#include "schema/SalePrices.h"

#include "config/card.pb.h"
#include "schema/AllConfig.h"

namespace schema {

int cardSalePrice(int unitId) {
  const auto& unit = AllConfig::unit().at(unitId);
  return AllConfig::cardsell().at((unit.card_max_rank() + 1) * 10000 + unit.card_rank() * 1000 + 1).price();
}

}  // namespace schema
