/*
 * Builds one cell in layers: a ground chosen by the entry's type, the frame of its rank, then the
 * icon or a question mark. The frame is looked up first because its size, enlarged by 1.12,
 * becomes the cell's own; without a frame, 95 by 95 stands in.
 */
#include "client/view/collection/CollectionEquipmentView.h"

#include "client/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kFirstFrame = 3021041;  // Plus the rank.
constexpr float kCellScale = 1.12f;
constexpr float kQuestionScale = 0.63f;
constexpr float kFrameSide = 95;

const char* groundOf(int type) {
  switch (type) {
    case 2: return "#gallery_bg_armor.png";
    case 3: return "#gallery_bg_as.png";
    default: return "#gallery_bg_weapon.png";
  }
}

}  // namespace

CollectionEquipmentView::CollectionEquipmentView(const CollectionEquipment& entry) : _entry(entry) {
  const Res frame = _res(kFirstFrame + entry.rank);
  const Size frameSize = frame ? frame.node->size() : Size{kFrameSide, kFrameSide};
  setSize({frameSize.width * kCellScale, frameSize.height * kCellScale});
  setAnchor({0.5f, 0.5f});
  const Vec2 centre = size().center();
  auto* ground = add<Sprite>(groundOf(entry.type));
  ground->setPosition(centre);
  // Fits the ground to the cell's width; the lower bound of 1 avoids dividing by a zero width.
  ground->setScale(size().width / std::max(ground->size().width, 1.0f));
  if (frame) frame.showIn(*this, centre);
  if (!entry.hasOwned) {
    // The scale below reaches this sprite through back(), so add nothing in between.
    add<Sprite>("#gallery-imgage-wenhao.png")->setPosition(centre);
    children().back()->setScale(kQuestionScale);
  } else if (const Res icon = _res(entry.iconId)) {
    icon.showIn(*this, centre, 1);
  }
}

}  // namespace client
