#pragma once

#include <array>
#include <optional>

#include "client/model/Routes.h"
#include "client/model/bag/BagPropsData.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Button;
class Label;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class BagPageDots;

// The item bag: four tabs of items, card chips, equipment chips and things to combine, each a grid of
// pages of fifteen slots over the details of the highlighted one. On the items tab the cells beyond those
// opened are locked, and a tap on one offers to buy up to it. Its model sends every request.
class BagView : public ViewWithEave {
public:
  enum Tab { kItems = 1, kCardChips, kEquipmentChips, kCombine };
  static constexpr int kRows = 3;
  static constexpr int kColumns = 5;
  static constexpr int kPageSlots = kRows * kColumns;

  explicit BagView(const route::Bag& route);

  bool tabControlOnClick(int index) override;
  // False when the tab may not be shown; then nothing changes.
  bool gotoView(int tab, std::optional<int> itemId = {});

  // What the model asks for.
  void updateCell(const BagPropsData::PageRedraw& redraw);
  void updateList();
  void resortChip();
  // The middle of the grid, from the middle of the screen.
  engine::Vec2 getTableViewCenterPos() const;

  int tab() const { return _tab; }
  const PropsList& list() const { return _list; }
  // From 1.
  int highlight() const { return _highlight; }

private:
  void onEnter() override;
  void onExit() override;
  void bindLayout();
  void reset();
  void showPropsList();
  int pageCount() const;
  void fillPage(engine::TableCell& cell, int page);
  void drawSlot(engine::Node& page, int slot);
  void highlightSlot(engine::Node& page, engine::Node& shown, engine::Vec2 centre);
  void onPageTouched(engine::TableCell& cell);
  void onDragEnded();
  void followPage();
  void setHighlightProps();
  void dispViewInfo(const Props& item);
  void showStars(const Props& item);
  void dispMergeInfo(const Props& item);
  void buyCells(int slot);
  PropsPtr highlighted() const;

  void useCallback();
  void saleCallback();
  void startMergeCallback();
  void touchMaterial(int index);
  void touchTarget();
  void openCount(const BagPropsData::CountQuestion& question);
  void floatGain(const GainedItem& gain);

  int _tab = kItems;
  PropsList _list;
  int _highlight = 1;
  int _pages = 0;
  int _highlightedPage = 0;
  float _dragStartX = 0;
  std::array<std::optional<Reward>, 3> _materials;

  engine::Node* _listContainer = nullptr;
  engine::Node* _props = nullptr;
  engine::Node* _merge = nullptr;
  engine::Node* _pageNode = nullptr;
  std::array<engine::Sprite*, 10> _stars{};
  std::array<engine::Node*, 3> _materialSlots{};
  std::array<engine::Label*, 3> _materialLabels{};
  engine::Label* _preSale = nullptr;
  engine::Label* _preCost = nullptr;
  engine::Label* _name = nullptr;
  engine::Label* _salePrice = nullptr;
  engine::Label* _description = nullptr;
  engine::Label* _mergeCost = nullptr;
  engine::Button* _mergeButton = nullptr;
  engine::Button* _saleButton = nullptr;
  engine::Button* _useButton = nullptr;
  engine::TableView* _grid = nullptr;
  BagPageDots* _dots = nullptr;
};

}  // namespace client
