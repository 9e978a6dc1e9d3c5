/*
 * Builds the table once, in the constructor, after the layout has given the menu its size, so that
 * loadTable has only to reload the data.
 */
#include "client/view/component/frames/TabControl.h"

#include "engine/layout/Layouts.h"
#include "engine/widget/TableView.h"

namespace client {
namespace {

constexpr float kCellHeight = 140;
constexpr int kTouchPriority = -2;

}  // namespace

TabControl::TabControl() : TabMenu("TabControl") {
  Node* sizeNode = nullptr;
  engine::LayoutBinding binding(*this);
  loadLayout(binding.outlet("contentSizeNode", sizeNode));
  setSize(sizeNode->size());
  buildTable({kCellWidth, kCellHeight}, kTouchPriority);
}

void TabControl::loadTable() { getTableView()->reloadData(); }

}  // namespace client
