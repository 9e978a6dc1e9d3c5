#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// The choice of a new player's first general.
class CreateRoleView : public BaseView {
public:
  CreateRoleView();
};

}  // namespace client
