#pragma once

#include "base/Weak.h"
#include "client/model/item/Equipment.h"
#include "engine/scene/Node.h"

namespace client {

class EquipmentSideComponent;

// One random attribute on the wash panel, with its lock. A locked attribute keeps its value through the
// wash, and every lock makes the wash dearer.
class EquipLockItem : public engine::Node {
public:
  EquipLockItem(const AttributeEntry& attribute, EquipmentSideComponent& delegate);

  int getPropId() const { return _propId; }
  bool getIsLocked() const { return _isLocked; }
  void setIsLocked(bool isLocked);
  // Flips the lock, and the panel prices the wash anew.
  void switchLock();

protected:
  void onExit() override;

private:
  int _propId;
  bool _isLocked = false;
  base::Weak<EquipmentSideComponent> _delegate;
  engine::Node* _unlocked = nullptr;
  engine::Node* _locked = nullptr;
};

}  // namespace client
