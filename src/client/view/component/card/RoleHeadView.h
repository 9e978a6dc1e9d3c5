/*
 * Declares a view that can be built empty and filled later, as a whole or by picture and level
 * apart.
 */
#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
}

namespace client {

class PlayerRelation;

// A player's avatar with the VIP badge, 100 x 100 about its origin.
class RoleHeadView : public BaseView {
public:
  explicit RoleHeadView(const PlayerRelation* player = nullptr);

  void setRelationData(const PlayerRelation* player);
  void setAvatorIcon(int resourceId);
  void setVipLevel(int level);

  engine::Size getContent() const { return _avatorNode->size(); }
  // Both sides take the horizontal scale: 100 x 100 at 0.8 gives 80 x 80, whatever the vertical
  // scale is.
  engine::Size getContentSize() const { return getContent() * scaleX(); }

private:
  engine::Node* _avatorNode = nullptr;
  engine::Node* _nodeAvatorContainer = nullptr;
  engine::Node* _nodeVip = nullptr;
  engine::BitmapLabel* _labelLevel = nullptr;
};

}  // namespace client
