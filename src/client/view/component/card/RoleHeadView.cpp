/*
 * Loads the head from its layout and fills it from a relation record, which supplies the picture
 * and the VIP level. Both can also be set directly, without a record.
 */
#include "client/view/component/card/RoleHeadView.h"

#include "client/manager/ResManager.h"
#include "client/model/player/Avatar.h"
#include "client/model/player/PlayerRelation.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr float kAvatarScale = 0.8;

}  // namespace

RoleHeadView::RoleHeadView(const PlayerRelation* player) : BaseView("RoleHeadView") {
  engine::LayoutBinding binding(*this);
  binding.outlet("avatorNode", _avatorNode)
      .outlet("nodeAvatorContainer", _nodeAvatorContainer)
      .outlet("node_vip", _nodeVip)
      .outlet("label_level", _labelLevel);
  addChild(engine::Layouts::Instance().load("RoleHeadView.ccbi", binding.requireEveryOutlet()));
  // Has to follow the load, because getContent reads the size of a node that the layout supplies.
  setSize(getContent());
  setAnchor(anchor::kBottomLeft);
  setRelationData(player);
}

void RoleHeadView::setRelationData(const PlayerRelation* player) {
  // Null is the constructor's default and leaves the layout as loaded, to be filled later.
  if (!player) return;
  setAvatorIcon(avatarPicture(player->getAvatar()));
  setVipLevel(player->getVipLevel());
}

void RoleHeadView::setAvatorIcon(int resourceId) {
  const Res picture = _res(resourceId);
  // Tested before the container is emptied, so an unknown picture leaves the former one in place.
  if (!picture) return;
  _nodeAvatorContainer->removeAllChildren();
  picture.showIn(*_nodeAvatorContainer)->setScale(kAvatarScale);
}

void RoleHeadView::setVipLevel(int level) {
  // At level 0 or below the badge is hidden, though the label's text is still renewed.
  _nodeVip->setVisible(level > 0);
  _labelLevel->setText(std::to_string(level));
}

}  // namespace client
