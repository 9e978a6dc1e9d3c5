#pragma once

#include "client/view/component/BaseView.h"
#include "schema/AllConfig.h"

namespace engine {
class Layout;
}

namespace client {

// One activity in the notice board's list.
class HomeActListItem : public BaseView {
public:
  HomeActListItem();

  void setData(const cfg::ActivityConfig& row);
  void setSelected(bool isSelected);

private:
  engine::Layout* _layout;
};

}  // namespace client
