#pragma once

#include <array>
#include <vector>

#include "client/model/enhance/EquipmentListeners.h"
#include "client/view/equipment/EquipmentShow.h"
#include "config/array.pb.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class DropItemView;
class EquipLockItem;

// The right panel of the equipment popup, one of four: strengthen, grade up, wash with locks, or turn a
// weapon into its wearer's exclusive one. It shows what the work costs and gives, asks the equipment model
// for it, and shows the result when the model redraws it with animation.
class EquipmentSideComponent : public engine::Node, public EquipmentSidePanelListener {
public:
  static constexpr int kLevelUpEffect = 5020210;
  static constexpr int kRiseEffect = 5020209;
  static constexpr float kCostStep = 76;

  EquipmentSideComponent(ComponentType type, EquipmentPtr piece);

  const EquipmentPtr& getEquipmentData() const { return _piece; }
  ComponentType getComponentType() const { return _type; }
  // Another type redraws the panel; the same one changes nothing.
  void setComponentType(ComponentType type);
  bool isMaxLevelMode() const { return _maxLevelMode; }

  void updateView(bool animate = false) override;
  void onCardTurnbackResult(const proto::EquipTurnbackResult& reply) override;
  void updateCost();

  const std::vector<EquipLockItem*>& getTouchesButtons() const { return _lockRows; }
  const std::vector<bool>& getLockStates() const { return _lockStates; }
  const std::vector<DropItemView*>& getCostItems() const { return _costItems; }
  engine::Node& background() const { return *_background; }

  void onClickLevelUpHandler();
  void onClickMaxLvelUpCheckBoxHandler();
  void onClickGradeUpHandler();
  void backFromGradeUpHandler();
  void onClickTurnExclusiveHandler();
  void onClickRefreshHandler();
  void doRelpeceHandler();
  void cancleRepleceHandler();

private:
  void bindLayout();
  void draw(bool animate);
  void drawShared();
  void drawLevelUp();
  void drawGradeUp(bool animate);
  void drawGradeUpCost();
  void drawWash(bool animate);
  void drawExclusive(bool animate);
  void playEffect(int effect, engine::Node& place, float scale);
  // Lines cost icons up from the left, centred on their node; the list becomes the tappable icons.
  void lineUp(engine::Node& place, const std::vector<DropItemView*>& icons);
  DropItemView& costIcon(engine::Node& place, const cfg::IntArray& triple);

  EquipmentPtr _piece;
  ComponentType _type = ComponentType::SideLvUp;
  bool _maxLevelMode = false;
  std::vector<EquipLockItem*> _lockRows;
  std::vector<bool> _lockStates;
  std::vector<DropItemView*> _costItems;
  engine::Node* _washRows = nullptr;
  std::vector<engine::Timer> _pending;

  engine::Node *_common = nullptr, *_background = nullptr, *_icon = nullptr, *_preIcon = nullptr,
               *_afterIcon = nullptr, *_infoSample = nullptr, *_coinCost = nullptr;
  engine::Label *_name = nullptr, *_level = nullptr, *_preLevel = nullptr, *_afterLevel = nullptr,
                *_coinLabel = nullptr;
  std::array<engine::Sprite*, equipment_show::kMaxStars> _stars{};

  engine::Node* _lvUp = nullptr;
  engine::Label *_levelUpTip = nullptr, *_lvBaseName = nullptr, *_lvBaseValue = nullptr,
                *_lvBasePlus = nullptr;
  engine::Sprite *_tick = nullptr, *_levelCapTip = nullptr;
  engine::Button *_levelUpButton = nullptr, *_checkBox = nullptr;

  engine::Node *_gradeUp = nullptr, *_gradeUpCost = nullptr;
  engine::Label *_gradeBaseName = nullptr, *_gradeBaseValue = nullptr, *_gradeBasePlus = nullptr,
                *_gradeUpTip = nullptr;
  std::array<engine::Label*, 2> _newNames{}, _newValues{}, _newPluses{};
  std::array<engine::Node*, 2> _unknownRows{}, _newRows{};
  engine::Button *_gradeUpButton = nullptr, *_gradeUpBack = nullptr;

  engine::Node *_exclusive = nullptr, *_passiveDesc = nullptr;
  engine::Label* _activeDesc = nullptr;
  engine::Button* _exclusiveButton = nullptr;

  engine::Node *_refresh = nullptr, *_washCost = nullptr, *_beforeWash = nullptr, *_afterWash = nullptr;
  engine::Button *_washButton = nullptr, *_acceptButton = nullptr, *_cancelButton = nullptr;
};

}  // namespace client
