#pragma once

#include <vector>

#include "client/model/rank_match/RankMatchReport.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Node;
class TableView;
}  // namespace engine

namespace client {

// The player's ranked fights, oldest first. It reopens where it was after a replay, and at the top after
// its close button.
class PvpRankMatchReportView : public ModalPopup {
public:
  static constexpr float kRowHeight = 109;
  // Only its close button ends it.
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 168;

  PvpRankMatchReportView();

  void setLists(std::vector<RankMatchReport> reports);
  void close() override;

private:
  void buildTable();

  std::vector<RankMatchReport> _reports;
  engine::Node* _list = nullptr;
  engine::TableView* _table = nullptr;
};

}  // namespace client
