/*
 * Builds a touch-swallowing colour layer, with an optional child, on the scene's mask layer and
 * hands out a weak handle to it.
 */
#include "client/view/component/scene/Mask.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/input/Touch.h"

namespace client {

Mask::Mask(const MaskOptions& options) : ColorLayer(options.color.withAlpha(options.opacity)) {
  setName("Mask");
  engine::swallowTouches(*this, options.priority);
  if (options.item) addChild(options.item);
}

Mask::Handle Mask::show(const MaskOptions& options) {
  return runningScene().addChild(engine::make<Mask>(options), scene_z::kMask);
}

void Mask::Handle::hide() {
  if (_mask) _mask->setVisible(false);
}

void Mask::Handle::remove() {
  // A mask may still exist after it has left its parent, and then there is nothing to remove.
  if (isShown()) _mask->removeFromParent();
}

}  // namespace client
