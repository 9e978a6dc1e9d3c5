#pragma once

namespace client {

// The stores and the shop screen's tabs. The value is the store type on the wire.
enum class ShopCurViewType {
  NONE,
  JiShi,     // The market.
  TeHui,     // The discount store.
  DianCang,  // The collection store, which the quick-buy dialogs use too.
  VIP,
  Soul,
  JingJiChang,  // The arena store.
  GongHui,      // The guild store.
  Bable,        // The tower store.
  PAY,          // The recharge tab.
  OtherShops,   // The tab that lists the arena, guild and tower stores.
  TYPE_MAX,
};

}  // namespace client
