#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// A gold pack or a VIP card, sold for real money.
struct Commodity {
  static constexpr int kGoldPack = 1;
  static constexpr int kVipCard = 2;

  explicit Commodity(const proto::Commodity& record);

  double price() const { return static_cast<double>(cents) / 100; }
  bool isMonthCard() const { return goodsType == kVipCard && count == 30; }

  int goodsId;
  std::string channel;
  std::string type;  // The currency shown beside the price.
  int64_t cents;
  int goodsType;
  int64_t count;  // Gold, or the card's days.
  int64_t point;  // Bonus gold.
  int64_t firstPoint;
  bool isOpen;
  int addPercent;
  std::string paymentCode;
  Reward firstBouns;
  std::optional<int> alreadyBuyCount;
};

using CommodityList = std::vector<std::shared_ptr<Commodity>>;

// The last 30-day card of the list, or null.
std::shared_ptr<Commodity> findMonthCard(const CommodityList& list);

}  // namespace client
