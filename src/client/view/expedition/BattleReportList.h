#pragma once

#include <optional>
#include <vector>

#include "client/model/expedition/BattleReport.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
class TableView;
}  // namespace engine

namespace client {

class ExpeditionView;

// One raid the player fought or suffered: who, the outcome, what it moved, how long ago; share and review.
class BattleReportItem : public BaseView {
public:
  explicit BattleReportItem(float width);

  void setReport(const BattleReport& report);
  // Minutes are rounded up, and days are not capped.
  static std::string ageText(int64_t seconds);
  // A sign, a blank and the amount, never below 0.
  static std::string amountText(bool isGain, int64_t value);

private:
  void shareHandler();
  void onClickReviewHandler();

  engine::Layout* _layout = nullptr;
  std::optional<BattleReport> _report;
};

// The reports tab: the newest raid first.
class BattleReportList : public BaseView {
public:
  explicit BattleReportList(ExpeditionView& screen);

  void setReports(std::vector<BattleReport> reports);

private:
  ExpeditionView& _screen;
  std::vector<BattleReport> _reports;
  engine::TableView* _table = nullptr;
};

}  // namespace client
