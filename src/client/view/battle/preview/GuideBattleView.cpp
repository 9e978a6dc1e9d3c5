/*
 * Frames both cells and loops a hand between them.
 */
#include "client/view/battle/preview/GuideBattleView.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;

void GuideBattleView::startMove(Vec2 from, Vec2 to) {
  setName("GuideBattleView");
  for (const Vec2 point : {from, to}) add<Sprite>("img/guide/guide_image_bian.png")->setPosition(point);
  auto* hand = add<Sprite>("img/guide/guide_drag_hand.png");
  hand->setPosition(from);
  // The very short first move puts the hand back at the start; without it, later rounds would
  // stand still at the end.
  hand->run(repeatForever(sequence(moveTo(0.01, from), moveTo(1.5, to))));
}

}  // namespace client
