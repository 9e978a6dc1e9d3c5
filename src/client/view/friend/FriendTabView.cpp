#include "client/view/friend/FriendTabView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/model/friend/Friend.h"
#include "client/view/friend/FriendListCellView.h"
#include "client/view/friend/FrindMenuView.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

// The band of count lines above the list.
constexpr float kTopHeight = 73;
// Before the rows and the buttons, so that it sees every touch first.
constexpr int kWatchPriority = -300;
// Above the rows: the band's buttons lie outside the list and take their touches first.
constexpr int kBandPriority = -130;

}  // namespace

FriendTabView::FriendTabView(FrindMenuView& frame, FriendListType tag)
    : BaseView("FriendTabView"), _tag(tag), _frame(&frame) {}

void FriendTabView::enter() {
  const Size canvas = _frame->getCanvasContentSize();
  setSize(canvas);
  LayoutBinding binding(*this, "FriendListView");
  binding.outlet("node_top", _top)
      .outlet("node_list", _listArea)
      .outlet("label_count", _count)
      .outlet("label_leadship", _leadship)
      .outlet("bn_quickWork", _quickWork)
      .outlet("bn_refresh", _refresh)
      .on("quickWorkCallback", this, &FriendTabView::quickWorkCallback)
      .on("refreshCallback", this, &FriendTabView::refreshCallback);
  addChild(Layouts::Instance().load("FriendListView.ccbi", binding));
  _quickWork->setTouchPriority(kBandPriority);
  _refresh->setTouchPriority(kBandPriority);
  _listArea->setSize({kRowWidth, canvas.height - kTopHeight});
  _listArea->setPosition((canvas.width - kRowWidth) / 2, 0);
  _top->setPosition((canvas.width - _top->size().width) / 2, canvas.height - kTopHeight);
  watchTouches(*this, kWatchPriority,
               [this](const Touch& touch) { _touchInList = _listArea->containsWorldPoint(touch.location); });

  dress();
  _list = takeList();
  updateFriendCount();
  UIHelper::setIsNeedScrollList(true);
  buildTable();
}

void FriendTabView::exit() { removeFromParent(); }

void FriendTabView::retakeList() { _list = takeList(); }

void FriendTabView::updateFriendCount() {
  const int friends = Friend::Instance().getFriendCount();
  _count->setText(fmt::format("{}/{}", friends, Friend::Instance().getFriendMaxCount()));
  _leadship->setText(_tr("can_add_leadship_%{count}", {{"count", std::to_string(friends)}}));
}

void FriendTabView::buildTable() {
  const Size area = _listArea->size();
  const int rowsPerPage = static_cast<int>(std::ceil(area.height / kRowHeight));
  _listArea->removeAllChildren();
  // A tab with nobody on it shows the frame's empty picture rather than a blank page.
  _frame->setEmptyImgVisible(_list->empty());
  auto* table = _listArea->add<TableView>(area);
  table->setSource(this, {.count = [this] { return static_cast<int>(_list->size()); },
                          .cellSize = {kRowWidth, kRowHeight},
                          .fill =
                              [this, rowsPerPage](TableCell& cell, int index) {
                                fillRow(cell, index);
                                UIHelper::showScrollListView(*cell.children().front(), index, rowsPerPage);
                              }});
}

// A new table rather than a reload, so that a shorter list still starts at the top.
void FriendTabView::reloadTable() { buildTable(); }

void FriendTabView::fillRow(TableCell& cell, int index) {
  if (cell.children().empty()) cell.add<FriendListCellView>(*this);
  auto& row = static_cast<FriendListCellView&>(*cell.children().front());
  row.setIndex(index);
  row.setFriendData((*_list)[index]);
}

void FriendTabView::updataTableViewAtIndex(int /*index*/, int64_t playerId) {
  std::erase_if(*_list, [playerId](const auto& entry) { return entry->getFriendId() == playerId; });
  reloadTable();
}

}  // namespace client
