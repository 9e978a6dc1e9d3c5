#pragma once

#include "base/Service.h"
#include "client/model/shop/ShopCurViewType.h"

namespace client {

// What the stores supply so that one of them can open over another screen, whose bars it leaves alone.
class StorePopup : public base::Service<StorePopup> {
public:
  virtual ~StorePopup() = default;
  virtual void open(ShopCurViewType store, int priority) = 0;
};

}  // namespace client
