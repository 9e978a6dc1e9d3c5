#pragma once

#include "client/model/activity/ActivitySchedule.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class TableView;
}

namespace client {

// The notice board: the announced activities, and the description and rules of the chosen one.
class HomeActView : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFifthSize;

  HomeActView();

private:
  void showActsList(engine::Node& area);
  void highlightActByIdx(int index);
  void showActInfos(const cfg::ActivityConfig& row);
  void showRules(const cfg::ActivityConfig& row, float room);
  void ruleCallback();

  ActivitySchedule::Rows _actListArray;
  int _highlightIndex = 0;
  engine::Layout* _layout;
  engine::Node* _nodeInfo = nullptr;
  engine::TableView* _list = nullptr;
  base::Weak<engine::Node> _rules;
};

}  // namespace client
