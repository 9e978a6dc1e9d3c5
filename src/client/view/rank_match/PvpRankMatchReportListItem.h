#pragma once

#include <string>

#include "client/model/rank_match/RankMatchReport.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
class TableView;
}  // namespace engine

namespace client {

// One ranked fight: whom, the outcome and the places it moved, how long ago, and its share and replay.
class PvpRankMatchReportListItem : public BaseView {
public:
  explicit PvpRankMatchReportListItem(int touchPriority);

  void setData(const RankMatchReport& report);
  // The list whose place a replay remembers.
  void setTableView(engine::TableView* table) { _table = table; }

  // The age of a fight by this list's own rule: minutes rounded up.
  static std::string ageText(int64_t seconds);

private:
  void reviewHandler();
  void shareHandler();
  void showResult(bool isAttacker);

  engine::Layout* _layout;
  // What the layout reads where a fight without a time would show its age.
  std::string _timeUnknown;
  engine::TableView* _table = nullptr;
  std::optional<RankMatchReport> _report;
};

}  // namespace client
