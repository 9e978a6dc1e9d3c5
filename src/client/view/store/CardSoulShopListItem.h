#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ShopItem;
class StoreShelf;

// A row of up to three cells of a refreshable store. A tap on a cell not yet bought today asks the shelf
// for the buy dialog, once the list has seen a tap that did not scroll it.
class CardSoulShopListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 202};

  CardSoulShopListItem();

  void setPriority(int priority);
  void setIdx(int row) { _idx = row; }
  int getIdx() const { return _idx; }
  void setChips(std::vector<std::shared_ptr<ShopItem>> cells) { _cells = std::move(cells); }
  void setDelegate(base::Weak<StoreShelf> shelf) { _delegate = std::move(shelf); }
  void updateInfos();

private:
  static constexpr int kCells = 3;

  void showCell(int place);
  void iconTouchCallback(int place);

  int _idx = 0;
  std::vector<std::shared_ptr<ShopItem>> _cells;
  base::Weak<StoreShelf> _delegate;
  std::array<engine::Node*, kCells> _chip{}, _head{};
  std::array<engine::Sprite*, kCells> _soldOut{}, _currency{};
  std::array<engine::Label*, kCells> _name{}, _cost{};
  std::array<engine::Button*, kCells> _button{};
};

}  // namespace client
