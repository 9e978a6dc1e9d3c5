#pragma once

#include <array>

#include "client/model/item/ItemLists.h"
#include "client/view/equipment/EquipmentShow.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// One piece in the change list: icon, name and level, grade stars, base attribute and up to four random
// attributes.
class EquipmentChangeListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{522, 151};
  static constexpr int kRandomRows = 4;

  explicit EquipmentChangeListItem(EquipmentPtr piece = nullptr);

  // An absent piece leaves the row as it is.
  void setEquipmentData(EquipmentPtr piece);
  const EquipmentPtr& getEquipmentData() const { return _piece; }

private:
  EquipmentPtr _piece;
  engine::Node* _icon = nullptr;
  engine::Node* _stars = nullptr;
  float _starsX = 0;
  engine::Label* _name = nullptr;
  engine::Label* _base = nullptr;
  std::array<engine::Sprite*, equipment_show::kMaxStars> _starSprites{};
  std::array<engine::Label*, kRandomRows> _randomNames{};
  std::array<engine::Label*, kRandomRows> _randomValues{};
};

}  // namespace client
