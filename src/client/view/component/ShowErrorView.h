#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class TableView;
}

namespace client {

// Shows an error with its trace over the running game. Only debug builds use it.
class ShowErrorView : public BaseView {
public:
  ShowErrorView();

  void setMessage(std::string_view text);

private:
  engine::TableView* _table = nullptr;
  std::vector<std::string> _rows;
};

}  // namespace client
