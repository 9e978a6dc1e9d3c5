#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// The developer's screen for trying skills and animations on two cards.
class BattleTestView : public BaseView {
public:
  BattleTestView();
};

}  // namespace client
