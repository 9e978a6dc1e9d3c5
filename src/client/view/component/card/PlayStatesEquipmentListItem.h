#pragma once

#include <array>
#include <functional>

#include "client/model/item/ItemLists.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// One piece of equipment in a list: icon with its level, stars, name, base attribute or sale price, up to
// four further attributes and who wears it. It only shows and opens the piece's full view from its icon.
class PlayStatesEquipmentListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 157};
  static constexpr int kPlaces = 4;
  using EnableTest = std::function<bool()>;

  PlayStatesEquipmentListItem();

  void setEquipmentData(EquipmentPtr piece, bool showPrice = false);
  const EquipmentPtr& getEquipmentData() const { return _piece; }
  int getGrade() const { return _grade; }
  void setGrade(int grade);

  void setSelected(bool selected);
  bool getSelected() const;
  void setSelectedIconVisible(bool visible) { setSelected(visible); }
  void setSelectedVisible(bool visible);
  void setSelectedHighlight(bool visible);
  void setButtonEnableDelegate(EnableTest test) { _isEnabled = std::move(test); }
  void iconTouchCallback();

private:
  void showAttributes(bool showPrice);
  void showPreview();

  EquipmentPtr _piece;
  int _grade = 0;
  EnableTest _isEnabled;
  engine::Node *_preview = nullptr, *_starRow = nullptr, *_progress = nullptr, *_highlight = nullptr,
               *_border = nullptr;
  std::array<engine::Node*, kPlaces> _locks{};
  engine::Button *_select = nullptr, *_icon = nullptr;
  std::array<engine::Sprite*, 5> _stars{};
  engine::Sprite *_tick = nullptr, *_coin = nullptr;
  engine::Label *_name = nullptr, *_atkPre = nullptr, *_atk = nullptr, *_infoPlace = nullptr;
  engine::Label *_base = nullptr, *_info = nullptr;
  std::array<engine::Label*, kPlaces> _names{}, _values{}, _empties{};
  // Where the layout puts each value: a long name pushes its value right for that piece only.
  std::array<float, kPlaces> _valueX{};
};

}  // namespace client
