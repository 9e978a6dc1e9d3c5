#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/model/activity/HallTabs.h"
#include "client/view/activity/ActivityHall.h"
#include "client/view/component/BaseView.h"

namespace engine {
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// The activity hall's strip of tabs. Its list is taken once, when it is built: an event that starts or
// ends while the hall is open shows at the next visit.
class ActivityBaseView : public BaseView, public WithDelegate<ActivityHall> {
public:
  static constexpr engine::Size kCellSize{110, 100};

  explicit ActivityBaseView(std::optional<ActMenu> initialMenu = {});

  // Positions count from 0 here and from 1 for scrolling, as the tabs' own callers do.
  void setHighlighMenu(int position);
  int getHighlighMenu() const { return _selected; }
  void showTopMenus();
  void scrollToIndex(int position);
  // Recomputes every red dot; redraws the one tab, or all without one.
  void updateTopTip(std::optional<ActMenu> menu = {});
  bool getTipState(ActMenu menu) const;
  void setListScrollEnable(bool isLocked);
  bool getListScrollEnable() const { return _isScrollLocked; }

  engine::Size getContentSize() const;
  engine::Node& getMenuContainer() const { return *_menuContainer; }
  const std::vector<HallTab>& tabs() const { return _tabs; }
  engine::TableView* table() const { return _table; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void fillCell(engine::TableCell& cell, int position);
  void showFrame(int position, bool isShown);

  engine::Node* _menu = nullptr;
  engine::Node* _menuContainer = nullptr;
  engine::TableView* _table = nullptr;
  std::vector<HallTab> _tabs;
  std::vector<engine::NodePtr> _frames;
  std::map<ActMenu, bool> _tips;
  int _selected = 0;
  bool _isScrollLocked = false;
  float _lockedX = 0;
};

}  // namespace client
