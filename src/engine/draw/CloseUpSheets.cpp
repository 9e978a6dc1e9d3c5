#include "engine/draw/CloseUpSheets.h"

#include "engine/draw/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

CloseUpSheets& CloseUpSheets::of(Node& zoomed) {
  for (const NodePtr& child : zoomed.children()) {
    if (auto* sheets = dynamic_cast<CloseUpSheets*>(child.get())) return *sheets;
  }
  auto* sheets = zoomed.addChild(make<CloseUpSheets>());
  sheets->setName(kName);
  return *sheets;
}

void CloseUpSheets::collect(Node& node, const std::optional<Rect>& area) {
  for (const NodePtr& child : node.children()) {
    // What is hidden now stays so in the close-up: a fallen token's states, an outline that is not lit.
    if (!child->isVisible()) continue;
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    if (sprite && sprite->frame().texture &&
        (!area || (parent()->toWorldTransform().inverse() * sprite->toWorldTransform())
                      .bounds(sprite->localBounds())
                      .intersects(*area))) {
      const TexturePtr& sheet = sprite->frame().texture;
      const auto [checked, isNew] = _checked.try_emplace(sheet.get(), false);
      if (isNew) {
        if (const auto file = TextureCache::Instance().zoomedTwinOf(*sheet)) {
          _twins[sheet.get()].picture = {*file, sheet->size()};
          checked->second = true;
        }
      }
      if (checked->second) _drawn.push_back({sprite, sheet, &_twins.at(sheet.get())});
    }
    collect(*child, area);
  }
}

void CloseUpSheets::load(std::optional<Rect> area) {
  if (!_checked.empty()) return;
  collect(*parent(), area);
  if (!_twins.empty()) _watch = scheduleEachFrame([this] { showReadyTwins(); });
}

void CloseUpSheets::showReadyTwins() {
  const bool isClose = drawnScale(*this) >= kCloseUpFrom;
  // One twin more a frame at most, once the field is drawn large: the first frame that draws a twin brings
  // all its pixels to the screen, which for several at once would make that frame late.
  for (auto& [sheet, twin] : _twins) {
    if (twin.isReady || !isClose || !twin.picture.isReady()) continue;
    twin.isReady = true;
    break;
  }
  // A sprite that plays frames takes its sheet again with each of them; they began before the close-up, so
  // each frame they change before this runs, and it is drawn from the twin all the same.
  for (const Drawn& drawn : _drawn) {
    Sprite* sprite = drawn.sprite.get();
    if (!sprite) continue;
    const TexturePtr& now = sprite->frame().texture;
    const TexturePtr& sharp = drawn.twin->picture.texture();
    // A sprite that has taken another picture meanwhile is left as it is.
    if (isClose && drawn.twin->isReady && now == drawn.sheet) {
      sprite->setTexture(sharp);
    } else if (!isClose && now == sharp) {
      sprite->setTexture(drawn.sheet);
    }
  }
}

int CloseUpSheets::spritesSharp() const {
  return static_cast<int>(std::ranges::count_if(_drawn, [](const Drawn& drawn) {
    const Sprite* sprite = drawn.sprite.get();
    return sprite && drawn.twin->isReady && sprite->frame().texture == drawn.twin->picture.texture();
  }));
}

void CloseUpSheets::release() {
  _watch.cancel();
  for (const Drawn& drawn : _drawn) {
    if (Sprite* sprite = drawn.sprite.get();
        sprite && sprite->frame().texture == drawn.twin->picture.texture())
      sprite->setTexture(drawn.sheet);
  }
  _drawn.clear();
  _twins.clear();
  _checked.clear();
}

}  // namespace engine
