#pragma once

#include "client/view/component/frames/TabMenu.h"

namespace client {

// The tab menu under the eave of a framed screen.
class TabControl : public TabMenu {
public:
  TabControl();

private:
  void loadTable() override;
};

}  // namespace client
