/*
 * Fills one row of the activity list from a config record and switches its highlight. The list
 * hands the same row to different activities, so setData overwrites the icon, name and badge on
 * each call. It leaves the highlight alone, so setSelected has to follow.
 */
#include "client/view/home/popup/HomeActListItem.h"

#include <fmt/format.h>

#include "client/manager/ResManager.h"
#include "config/activity.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"

namespace client {
using namespace engine;
namespace {

constexpr float kIconHeight = 78;
constexpr int kBadgeKinds = 3;

}  // namespace

HomeActListItem::HomeActListItem()
    : BaseView("HomeActListItem"),
      _layout(addChild(engine::Layouts::Instance().load("HomeActListItem.ccbi"))) {
  setSize(_layout->size());
}

void HomeActListItem::setData(const cfg::ActivityConfig& row) {
  Node& holder = _layout->get("node_icon");
  holder.removeAllChildren();
  // The height alone sets the scale: a 156 high icon gets 0.5 and keeps its proportions. Without
  // an icon the holder stays empty.
  if (Node* icon = _res(row.title_res()).showIn(holder)) icon->setScale(kIconHeight / icon->size().height);
  _layout->get<TextNode>("label_name").setText(row.activity_name());
  // The layout has no badge, so an unknown kind shows none, also in a row that had one before.
  const bool hasBadge = row.hot_type() >= 1 && row.hot_type() <= kBadgeKinds;
  _layout->get<Sprite>("sprite_state")
      .setFrame(hasBadge ? SpriteFrame(fmt::format("#act_state_{}.png", row.hot_type())) : SpriteFrame());
}

void HomeActListItem::setSelected(bool isSelected) {
  _layout->get("sprite_sel").setVisible(isSelected);
  _layout->get("sprite_nor").setVisible(!isSelected);
}

}  // namespace client
