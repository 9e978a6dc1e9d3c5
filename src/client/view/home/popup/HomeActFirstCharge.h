#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

// Shows what the first recharge earns, and leads to the recharge page.
class HomeActFirstCharge : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFullSize;

  HomeActFirstCharge();

private:
  void onCharge();
};

}  // namespace client
