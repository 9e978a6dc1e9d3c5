#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

// Advertises the mid-autumn event. Only its buttons close it.
class PopZhongqiuView : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFifthSize;

  PopZhongqiuView();

private:
  void entryCallback();
};

}  // namespace client
