#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

// Advertises the recharge rebate card.
class PopRebateCardView : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFifthSize;

  // A popup that no outside tap closes leaves the touches to what lies beneath.
  explicit PopRebateCardView(bool closesOnOutsideTap);

private:
  void chargeCallback();
};

}  // namespace client
