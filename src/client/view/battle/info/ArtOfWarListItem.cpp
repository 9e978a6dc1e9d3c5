/*
 * Fills one row of the rules list from its config: name, text and a looping icon. The texts are
 * set first, so a row whose icon can't be shown still reads in full.
 */
#include "client/view/battle/info/ArtOfWarListItem.h"

#include "client/manager/ResManager.h"
#include "config/battle.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;

ArtOfWarListItem::ArtOfWarListItem(const cfg::BattleHelpConfig& row) {
  Layout& layout = *addChild(Layouts::Instance().load("ArtOfWarListItem.ccbi"));
  layout.get<Label>("labelName").setText(row.name());
  layout.get<Label>("labelDesc").setText(row.content());
  Node* icon = _res(row.icon()).loopIn(layout.get("nodeEffect"));
  if (!icon) return;
  // Position 1 shifts the icon and shrinks it to 0.8; other values leave it at the node's origin.
  const bool isInset = row.pos() == 1;
  icon->setPosition(isInset ? Vec2(45, 25) : Vec2());
  if (isInset) icon->setScale(0.8);
}

}  // namespace client
