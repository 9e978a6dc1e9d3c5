#pragma once

#include "client/model/scenario/ScenarioChapter.h"
#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace engine {
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// Whoever shows that a chapter has a chest to claim.
class ChapterAwardDelegate {
public:
  virtual void updateBoxStateByChapterId(int chapterId) = 0;

protected:
  ~ChapterAwardDelegate() = default;
};

// Lists the chests of a chapter, against the stars that it had when the popup opened, and claims them.
class ChapterAwardView : public ModalPopup, public WithDelegate<ChapterAwardDelegate> {
public:
  static constexpr int kDim = 168;
  ChapterAwardView(int chapterId, ScenarioChapter::Stars stars);

protected:
  void onExit() override;

private:
  void buildListItem(engine::TableCell& cell, int index);
  void claim(int index);
  void onAwarded(const proto::QueryAwardResultS2C& reply);

  int _chapterId;
  int _currentCount;
  std::vector<const cfg::chapter_awardConfig*> _starRanks;
  engine::TableView* _table = nullptr;
  // The row whose chest is being claimed.
  int _claiming = -1;
};

}  // namespace client
