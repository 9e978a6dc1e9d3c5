#pragma once

#include "base/Service.h"
#include "client/model/shop/ShopCurViewType.h"

namespace client {

// What the stores supply so that one of them can open over another screen. The bars are hidden while it is
// open, and shown again on closing when `showsBarsOnExit` says so.
class StorePopup : public base::Service<StorePopup> {
public:
  virtual ~StorePopup() = default;
  virtual void open(ShopCurViewType store, int priority, bool showsBarsOnExit) = 0;
};

}  // namespace client
