/*
 * Turns store values into what the screens show: times, refresh counts, batch limits, reward types
 * and currency frames. The functions keep no state of their own; they read the shop and the config
 * tables on each call, and give a fallback where a lookup finds nothing.
 */
#include "client/model/store/StoreRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/item/Reward.h"
#include "client/model/shop/Shop.h"
#include "config/card.pb.h"

namespace client::store_rules {
namespace {

constexpr int64_t kHour = 3600;

struct CurrencyLook {
  CurrencyType currency;
  const char* frame;
};

constexpr CurrencyLook kCurrencyLooks[] = {
    {CurrencyType::Coin, "soul_coin.png"},
    {CurrencyType::Money, "soul_money.png"},
    {CurrencyType::Soul, "soul_fire.png"},
    {CurrencyType::RankPoint, "currency_jingjichang.png"},
    {CurrencyType::GuildPoint, "currency_gonghui.png"},
    {CurrencyType::Bable, "currency_bable.png"},
};

}  // namespace

std::string timeText(int64_t seconds) {
  // Exactly 3600 seconds still reads "60:00"; 3601 becomes 1 with the hour text, and the rest of
  // the hour is dropped.
  if (seconds > kHour) return std::to_string(seconds / kHour) + _tr("hour");
  if (seconds > 0) return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
  return "00:00";
}

std::string freeRefreshText(ShopCurViewType store) {
  const Shop& shop = Shop::Instance();
  const int perDay = shop.getTotalFreeRefreshCount(store);
  // More refreshes used than a day allows show as 0 left, not as a negative number.
  return fmt::format("{}/{}", std::max(0, perDay - shop.getUsedFreeRefreshCount(store)), perDay);
}

int mostBatches(int64_t points, int64_t price) {
  if (price <= 0) return kMostBatches;
  // Clamped in 64 bits before the cast, so a huge balance cannot wrap. 1234 points at a price of
  // 100 give 12, and negative points give 0.
  return static_cast<int>(std::clamp<int64_t>(points / price, 0, kMostBatches));
}

int goodsKind(int configId) {
  switch (configKindOf(configId)) {
    case ConfigKind::Equipment: return kRewardEquipment;
    case ConfigKind::Card: return kRewardCard;
    case ConfigKind::Item:
    // An id of no known kind is treated as an item.
    case ConfigKind::Unknown: break;
  }
  return kRewardItem;
}

int cardOfChip(int chipId) {
  const auto* combine = AllConfig::cardcombine().find(chipId);
  return combine ? combine->target_card() : 0;
}

const char* currencyFrame(CurrencyType currency) {
  const CurrencyLook* look = std::ranges::find(kCurrencyLooks, currency, &CurrencyLook::currency);
  // A currency without a row in the table gets the coin frame, so the result is never null.
  return look == std::end(kCurrencyLooks) ? "soul_coin.png" : look->frame;
}

CurrencyType currencyOfStore(ShopCurViewType store) {
  switch (store) {
    case ShopCurViewType::JingJiChang: return CurrencyType::RankPoint;
    case ShopCurViewType::GongHui: return CurrencyType::GuildPoint;
    case ShopCurViewType::Bable: return CurrencyType::Bable;
    default: return CurrencyType::Soul;
  }
}

}  // namespace client::store_rules
