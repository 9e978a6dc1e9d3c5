#pragma once

#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/popup/ModalPopup.h"

namespace client {

class EquipmentMainComponent;
class EquipmentSideComponent;

// The work on one worn piece: the main panel with the piece, and at most one side panel beside it that
// strengthens, grades up, washes or turns the piece exclusive. A side panel pushes the main one left.
class EquipmentReinforceView : public ModalPopup, public EquipmentPopupListener {
public:
  static constexpr int kPriority = -128;
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 50;
  static constexpr float kMainShift = -135;
  static constexpr float kSideShift = 165;
  static constexpr double kMoveSeconds = 0.2;
  static constexpr int kDim = 185;
  // Cost icons below this are currencies, which have nowhere to come from.
  static constexpr int kFirstItemId = 101;

  explicit EquipmentReinforceView(EquipmentPtr piece);

  void setEquipmentData(const EquipmentPtr& piece) override;
  const EquipmentPtr& getEquipmentData() const { return _piece; }
  void showSideComponentByType(ComponentType type);
  void hideSideComponent(bool recentre = true) override;
  void close() override { ModalPopup::close(); }

  void onClickLevelUpHandler() { showSideComponentByType(ComponentType::SideLvUp); }
  void onClickGradeUpHandler() { showSideComponentByType(ComponentType::SideGradeUp); }
  void onClickRefreshHandler() { showSideComponentByType(ComponentType::SideRefresh); }

  EquipmentMainComponent* getMainComponent() const { return _main; }
  EquipmentSideComponent* getSideComponent() const { return _side; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  engine::Vec2 centre() const;
  void moveMain(float shift);
  bool isOutside(engine::Vec2 point) const;
  void onTouchEnded(engine::Vec2 point);
  void toggleLockAt(engine::Vec2 point);
  void openSourceAt(engine::Vec2 point);

  EquipmentPtr _piece;
  EquipmentMainComponent* _main = nullptr;
  EquipmentSideComponent* _side = nullptr;
  bool _beganOutside = false;
};

}  // namespace client
