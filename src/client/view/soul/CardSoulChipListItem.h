#pragma once

#include <array>
#include <functional>

#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

class CardSoulChipListView;

// One row of the chip picker: up to five chips, each with the pieces left and the pieces chosen.
class CardSoulChipListItem : public BaseView, public WithDelegate<CardSoulChipListView> {
public:
  static constexpr int kSlots = 5;
  static constexpr float kHeight = 171;

  CardSoulChipListItem();

  void setChips(PropsList chips);
  void handleSelecte(int slot);
  void updateCountInfo(int slot);
  // Kept for the list's own use; the row never asks it.
  void setButtonEnableDelegate(std::function<bool()> query) { _buttonsEnabled = std::move(query); }

protected:
  void onEnter() override;

private:
  PropsList _chips;
  std::array<engine::Node*, kSlots> _slots{}, _heads{};
  std::array<engine::Label*, kSlots> _leftNums{}, _selectedCounts{};
  std::array<engine::Sprite*, kSlots> _selectedMarks{};
  std::function<bool()> _buttonsEnabled;
};

}  // namespace client
