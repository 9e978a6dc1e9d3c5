/*
 * Converts a server record into goods priced in whole cents, and finds the month card in a list.
 */
#include "client/model/recharge/Commodity.h"

#include <algorithm>
#include <cmath>

#include "protocol/recharge.pb.h"

namespace client {
namespace {

// 19.99 x 100 is a hair under 1999, and must not lose a cent for it.
int64_t wholeCents(double price) {
  // 0.29 x 100 comes out just under 29 and the slack lifts it over, while 1.239 still drops to 123
  // cents.
  constexpr double kRoundingSlack = 1e-4;
  return static_cast<int64_t>(std::floor(price * 100 + kRoundingSlack));
}

}  // namespace

// The price must be finite and its cents must fit int64_t; Pay checks this before building one.
// alreadyBuyCount stays empty until a purchase history names the goods.
Commodity::Commodity(const proto::Commodity& record)
    : goodsId(record.id()),
      channel(record.channel()),
      type(record.type()),
      cents(wholeCents(record.price())),
      goodsType(record.goods_type()),
      count(record.count()),
      point(record.point()),
      firstPoint(record.firstpoint()),
      isOpen(record.is_open()),
      addPercent(record.add_percent()),
      paymentCode(record.payment_code()),
      firstBouns{record.first_bouns().type(), record.first_bouns().id(), record.first_bouns().count()} {}

std::shared_ptr<Commodity> findMonthCard(const CommodityList& list) {
  // Searching backwards makes the first match the last card of the list.
  const auto card =
      std::find_if(list.rbegin(), list.rend(), [](const auto& goods) { return goods->isMonthCard(); });
  return card == list.rend() ? nullptr : *card;
}

}  // namespace client
