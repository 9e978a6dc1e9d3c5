#pragma once

#include "client/view/component/tips/StorePopup.h"

namespace client {

// Opens the refreshable store popup for the screens that know it only as a store popup: the shop's other
// stores tab, the where-to-obtain popover, and the arena, guild and tower screens.
class PopShopListOpener : public StorePopup {
public:
  void open(ShopCurViewType store, int priority, bool showsBarsOnExit) override;
};

}  // namespace client
