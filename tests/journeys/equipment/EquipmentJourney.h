#pragma once

#include <string>

#include "client/model/item/Card.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/equipment/EquipmentChangeListView.h"
#include "client/view/equipment/EquipmentMainComponent.h"
#include "client/view/equipment/EquipmentReinforceView.h"
#include "client/view/equipment/EquipmentSideComponent.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "config/equipment.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// Equipment work, reached from the city through the line-up and a card's detail. The screens send
// nothing themselves: the equipment model does.
class EquipmentJourney : public support::Journey {
protected:
  // Nobody of the line-up wears armour, so that the detail offers an empty slot.
  static players::Preset withoutArmour() {
    return players::veteran().with([](standin::Player& player) {
      for (auto& piece : *player.state().mutable_equipment()->mutable_equipment()) {
        if (piece.card_id() != 0 &&
            schema::AllConfig::equipment().at(piece.config_id()).equip_type() == EquipmentTypeArmor)
          player.inventory().unequip(piece);
      }
    });
  }

  // Worn accessories stand at the last quality of the third grade: the next grade opens an attribute.
  static players::Preset withAccessoriesAboutToGrade() {
    return players::veteran().with([](standin::Player& player) {
      for (auto& piece : *player.state().mutable_equipment()->mutable_equipment()) {
        const auto& row = schema::AllConfig::equipment().at(piece.config_id());
        if (piece.card_id() != 0 && row.equip_type() == EquipmentTypeAccessory)
          piece.set_config_id(row.equip_root() * 100 + kLastThirdGradeStep);
      }
    });
  }
  static constexpr int kLastThirdGradeStep = 33;

  // The detail of the first card of the line-up.
  void openDetail(const players::Preset& preset = players::veteran()) {
    support::openFirstCardDetail(game, preset);
  }
  CardFormationDetailView& detail() {
    auto* view = game.find<CardFormationDetailView>();
    if (!view) throw std::logic_error("the card detail is not shown");
    return *view;
  }
  const CardPtr& card() { return detail().getCurrentShowCard(); }
  EquipmentReinforceView& popup() {
    auto* view = game.find<EquipmentReinforceView>();
    if (!view) throw std::logic_error("the equipment popup is not open");
    return *view;
  }
  EquipmentSideComponent& side() {
    auto* panel = popup().getSideComponent();
    if (!panel) throw std::logic_error("no side panel");
    return *panel;
  }
  // Taps a slot of the detail: 1 weapon, 2 armour, 3 accessory.
  void tapSlot(EquipmentType slot) {
    static const char* const kButtons[] = {"btnWeapon", "btnArmor", "btnAccessory"};
    game.tap(kButtons[slot - 1]);
    game.advance(0.6);
  }
  // Cost icons stand edge to edge, so a count that reaches an icon's edge runs under its neighbour.
  void expectCostCountsInsideTheirIcons() {
    ASSERT_FALSE(side().getCostItems().empty());
    for (const DropItemView* icon : side().getCostItems()) {
      const engine::Node* count = icon->childByTag(kItemCountTag);
      ASSERT_NE(count, nullptr) << "icon " << icon->getConfigId();
      constexpr float kFrame = 4;
      const float half = kItemIconSide / 2 - kFrame;
      const engine::Vec2 low = icon->toWorld({-half, -half}), high = icon->toWorld({half, half});
      const engine::Rect inner{low, engine::Size(high.x - low.x, high.y - low.y)};
      EXPECT_TRUE(inner.contains(count->worldBounds())) << "the count of icon " << icon->getConfigId();
    }
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("improvement/" + name);
  }
};

}  // namespace client
