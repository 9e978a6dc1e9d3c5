#include "client/view/component/frames/TabControl.h"

#include "client/helper/ccbHelper.h"
#include "engine/widget/TableView.h"

namespace client {
namespace {

constexpr float kCellHeight = 140;
constexpr int kTouchPriority = -2;

}  // namespace

TabControl::TabControl() : TabMenu("TabControl") {
  Node* sizeNode = nullptr;
  ccbRegisterPkg pkg(*this, "TabControlCCB");
  loadLayout("TabControl.ccbi", pkg.addProperty("contentSizeNode", sizeNode));
  setSize(sizeNode->size());
  buildTable({kCellWidth, kCellHeight}, kTouchPriority);
}

void TabControl::loadTable() { getTableView()->reloadData(); }

}  // namespace client
