#pragma once

#include <memory>
#include <vector>

#include "client/view/activity/ActivityTab.h"

namespace engine {
class TableView;
}

namespace client {

class Boss;

// The hall's boss tab: every boss that opens or closes before tomorrow ends, the fighting ones last, each
// with the button that joins its fight.
class ActivityBossListView : public ActivityTab {
public:
  using Bosses = std::vector<std::shared_ptr<Boss>>;

  explicit ActivityBossListView(ActMenu menu = ActMenu::BOSS);

  void showBossList(const Bosses& list);
  // Builds the list anew from the model.
  void updateBossListByState();
  void enterForeground();

  const Bosses& shown() const { return _shown; }

protected:
  void onEnter() override;

private:
  static constexpr float kListWidth = 634;
  static constexpr float kRowHeight = 190;
  static constexpr double kForegroundDelay = 0.5;

  Bosses _shown;
  int _rowsPerPage = 0;
  engine::Node* _listContainer = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
