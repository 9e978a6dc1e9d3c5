#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace client {

// The picture of one reward by its config id, 95 x 95 about its origin, with a count or a text in its corner.
class DropItemView : public engine::Node {
public:
  // With an id of 0 the type names a resource. Only a card is ever drawn grey.
  explicit DropItemView(int configId, int64_t count = 0, int type = 0, bool isGray = false);

  void setConfigId(int configId);
  int getConfigId() const { return _configId; }
  void setType(int type) { _type = type; }
  int getType() const { return _type; }
  // Counts up to 1 are not written.
  void setCount(int64_t count);
  int64_t getCount() const { return _count; }
  // In place of the count.
  void setShowString(const std::string& text, std::optional<engine::Color> color = {});
  // Draws the count inside the frame, smaller when it is too long for it, for icons that stand close to an
  // edge or to a neighbour. It holds until the next count is written.
  void keepCountInside();
  // The reward's own name.
  const std::string& getName() const { return _rewardName; }
  engine::Size getContentSize() const { return size() * scaleX(); }

private:
  void drawItem();
  void drawCard();
  void drawEquipment();
  engine::Node* addPart(int resourceId, int z, engine::Vec2 position = {});
  void addHead(int resourceId, bool isGray);

  int _configId = 0;
  int _type;
  int64_t _count = 0;
  bool _isGray;
  std::string _rewardName;
  engine::Node* _parts = add();
  base::Weak<engine::Node> _label;
};

}  // namespace client
