#pragma once

#include "engine/scene/Node.h"

namespace client {

// The icons of a card's raised and lowered properties: the first three that have one, from the top down.
class BattleCardEnhanceView : public engine::Node {
public:
  struct Change {
    int propertyId;
    int type;  // 1 up, -1 down.
    bool operator==(const Change&) const = default;
  };

  static constexpr engine::Vec2 slotPoint(int slot) { return {43, 32.f - 32.f * slot}; }

  void addChange(Change change);
  // Every entry of that kind.
  void removeChange(Change change);

  // The icons shown.
  int getCount() const { return _count; }
  // The slot of a raised attack, or else the first free one.
  engine::Vec2 getPropertyAtkIconPosition() const { return slotPoint(_attackSlot.value_or(_count)); }

  base::Signal<> redrawn;

private:
  void resetViews();

  std::vector<Change> _property;
  int _count = 0;
  std::optional<int> _attackSlot;
};

}  // namespace client
