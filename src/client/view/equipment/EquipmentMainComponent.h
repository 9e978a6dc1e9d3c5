#pragma once

#include <array>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/view/equipment/EquipmentShow.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class EquipmentReinforceView;
class TipPic;

// The left panel of the equipment popup: the piece with its attributes, the rows that its grade has not
// opened yet, and the buttons that bring in each side panel or change the piece.
class EquipmentMainComponent : public engine::Node, public EquipmentMainPanelListener {
public:
  static constexpr int kRandomRows = 4;

  EquipmentMainComponent(EquipmentPtr piece, EquipmentReinforceView& popup);

  void setEquipmentData(EquipmentPtr piece);
  EquipmentPtr getEquipmentData() const override { return _piece; }
  const CardPtr& getCard() const { return _card; }
  void setCard(CardPtr card) { _card = std::move(card); }

  void updateView() override;
  void setIsLockedControllButtons(bool isLocked) override;
  bool isLocked() const { return _isLocked; }
  // The background, which gives the panel's size.
  engine::Node& background() const { return *_background; }

  void lvUpHandler();
  void gradeUpHandler();
  void refreshHandler();
  void onClickChangeEquipHandler();
  void unLoadHandler();

private:
  void clear();
  void showAttributes();
  void showRowsByGrade();

  EquipmentPtr _piece;
  CardPtr _card;
  base::Weak<EquipmentReinforceView> _popup;
  bool _isLocked = false;

  engine::Node* _background = nullptr;
  engine::Node* _icon = nullptr;
  engine::Label* _name = nullptr;
  engine::Label* _level = nullptr;
  engine::Label* _baseName = nullptr;
  engine::Label* _baseValue = nullptr;
  std::array<engine::Sprite*, equipment_show::kMaxStars> _stars{};
  std::array<engine::Label*, kRandomRows> _randomNames{};
  std::array<engine::Label*, kRandomRows> _randomValues{};
  std::array<engine::Node*, kRandomRows> _rows{};
  engine::Node* _blueLock = nullptr;
  engine::Node* _purpleLock = nullptr;
  engine::Node* _goldLock = nullptr;
  engine::Button* _levelUp = nullptr;
  engine::Button* _gradeUp = nullptr;
  engine::Button* _wash = nullptr;
  engine::Button* _change = nullptr;
  engine::Button* _changeJpn = nullptr;
  engine::Button* _unload = nullptr;
  TipPic* _levelUpDot = nullptr;
  TipPic* _gradeUpDot = nullptr;
};

}  // namespace client
