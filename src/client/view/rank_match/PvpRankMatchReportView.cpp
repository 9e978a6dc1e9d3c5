/*
 * Shows fight reports in a scrolling table whose rows are reused. setLists stores the reports and
 * reloads the table, which then asks back through the count and fill callbacks, so both read
 * _reports at that moment. The scroll position is kept in PvpRankMatch rather than here and so
 * outlives the popup: a row writes it before a replay, setLists applies it and close clears it.
 */
#include "client/view/rank_match/PvpRankMatchReportView.h"

#include <cmath>

#include "client/helper/UIHelper.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/rank_match/PvpRankMatchReportListItem.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr Size kCellSize{556, PvpRankMatchReportView::kRowHeight};

}  // namespace

PvpRankMatchReportView::PvpRankMatchReportView() : ModalPopup("PvpRankMatchReportView", kPriority) {
  LayoutBinding binding(*this);
  binding.outlet("nodeList", _list).on("closeHandler", this, &PvpRankMatchReportView::close);
  loadLayout(binding, "board");
  // Has to follow loadLayout, which sets _list; until then it is null.
  buildTable();
}

void PvpRankMatchReportView::buildTable() {
  _table = _list->add<TableView>(_list->size());
  _table->setName("rankMatchReports");
  _table->setTouchPriority(touchPriority());
  // A partly visible row counts as one: a list 500 high gives 500 / 109 = 4.6, so 5 rows.
  const int rowsInView = static_cast<int>(std::ceil(_list->size().height / kRowHeight));
  _table->setSource(this, {.count = [this] { return static_cast<int>(_reports.size()); },
                           .cellSize = kCellSize,
                           .fill =
                               [this, rowsInView](TableCell& cell, int index) {
                                 auto& item = cell.reuse<PvpRankMatchReportListItem>(touchPriority());
                                 item.setData(_reports[index]);
                                 item.setTableView(_table);
                                 UIHelper::showScrollListView(item, index, rowsInView,
                                                              static_cast<int>(_reports.size()));
                               }});
}

void PvpRankMatchReportView::setLists(std::vector<RankMatchReport> reports) {
  _reports = std::move(reports);
  const auto offset = PvpRankMatch::Instance().getReportListContentOffset();
  // A fresh list flies in row by row; one reopened after a replay is simply back where it was.
  UIHelper::setIsNeedScrollList(!offset && !_reports.empty());
  _table->reloadData();
  // Set after the reload, so that it applies to the new rows. Only the vertical place was stored;
  // the horizontal one stays as it is.
  if (offset) _table->setOffset({_table->offset().x, *offset});
}

// The close button forgets where the list was; a replay does not pass this way.
void PvpRankMatchReportView::close() {
  PvpRankMatch::Instance().setReportListContentOffset(std::nullopt);
  ModalPopup::close();
}

}  // namespace client
