#pragma once

#include "client/view/component/frames/ViewWithEave.h"

namespace client {

// The limited-time hall: one tile per country with its pool of the day, on the server's weekday.
class CardFlashSaleView : public ViewWithEave {
public:
  CardFlashSaleView();
};

}  // namespace client
