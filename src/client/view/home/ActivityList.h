#pragma once

#include "client/view/home/ActivityEntries.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// The column of event buttons at the home screen's right edge, which folds up under its toggle.
class ActivityList : public base::Owner {
public:
  ActivityList(engine::Layout& layout, engine::Node& home);

  // Builds the list anew from what is on offer.
  void showActMenuList();
  void toggle();
  bool hasTip() const;
  void redrawTips();

private:
  float fullHeight() const;
  void buildTable(engine::Size size);
  void fillCell(engine::TableCell& cell, int index) const;
  void showPressed(engine::TableCell& cell, bool isPressed) const;
  void foldOn();
  void setHeight(float height);

  engine::Node& _home;
  engine::Node& _toggle;
  engine::Node& _arrowUp;
  engine::Node& _panel;
  engine::Node& _background;
  engine::Node& _container;
  engine::TableView* _table = nullptr;
  std::vector<ActivityEntry> _entries;
  engine::Timer _folding;
};

}  // namespace client
