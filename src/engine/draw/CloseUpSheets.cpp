#include "engine/draw/CloseUpSheets.h"

#include <cmath>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// As for the ground's tiles: below this many points of the screen to the point of the field the sprites
// keep their sheets, whose pixels the screen then needs no more of than they have.
constexpr float kSharpFrom = 2.5f;

Bitmap decodeTwin(const fs::path& file) {
  try {
    if (auto pixels = Bitmap::decode(base::readFile(file))) return std::move(*pixels);
    base::log::error("{}: is not a picture", file.string());
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
  return {};
}

float drawnScale(const Node& node) {
  const Transform world = node.toWorldTransform();
  return std::hypot(world.a, world.b);
}

}  // namespace

CloseUpSheets& CloseUpSheets::of(Node& zoomed) {
  for (const NodePtr& child : zoomed.children()) {
    if (auto* sheets = dynamic_cast<CloseUpSheets*>(child.get())) return *sheets;
  }
  auto* sheets = zoomed.addChild(make<CloseUpSheets>());
  sheets->setName(kName);
  return *sheets;
}

void CloseUpSheets::collect(Node& node) {
  for (const NodePtr& child : node.children()) {
    if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->frame().texture) {
      const TexturePtr& sheet = sprite->frame().texture;
      const auto [checked, isNew] = _checked.try_emplace(sheet.get(), false);
      if (isNew) {
        if (const auto file = TextureCache::Instance().zoomedTwinOf(*sheet)) {
          Twin& twin = _twins[sheet.get()];
          twin.texture = std::make_shared<Texture>(
              sheet->size(), [file = *file] { return decodeTwin(file); }, [file = *file] { return file; });
          if (!twin.texture->prepare()) twin.decoding = std::async(std::launch::async, decodeTwin, *file);
          checked->second = true;
        }
      }
      if (checked->second) _drawn.push_back({sprite, sheet, &_twins.at(sheet.get())});
    }
    collect(*child);
  }
}

void CloseUpSheets::load() {
  if (!_checked.empty()) return;
  collect(*parent());
  if (!_twins.empty()) _watch = scheduleEachFrame([this] { showReadyTwins(); });
}

void CloseUpSheets::showReadyTwins() {
  using namespace std::chrono_literals;
  const bool isClose = drawnScale(*this) >= kSharpFrom;
  // One twin more a frame at most, once the field is drawn large: the first frame that draws a twin brings
  // all its pixels to the screen, which for several at once would make that frame late.
  for (auto& [sheet, twin] : _twins) {
    if (twin.isReady || !isClose) continue;
    if (twin.decoding.valid()) {
      if (twin.decoding.wait_for(0s) != std::future_status::ready) continue;
      twin.texture = std::make_shared<Texture>(twin.texture->size(), twin.decoding.get());
    } else if (!twin.texture->isReady()) {
      continue;
    }
    twin.isReady = true;
    break;
  }
  for (const Drawn& drawn : _drawn) {
    Sprite* sprite = drawn.sprite.get();
    if (!sprite) continue;
    const TexturePtr& now = sprite->frame().texture;
    // A sprite that has taken another picture meanwhile is left as it is.
    if (isClose && drawn.twin->isReady && now == drawn.sheet) {
      sprite->setTexture(drawn.twin->texture);
    } else if (!isClose && now == drawn.twin->texture) {
      sprite->setTexture(drawn.sheet);
    }
  }
}

int CloseUpSheets::spritesSharp() const {
  return static_cast<int>(std::ranges::count_if(_drawn, [](const Drawn& drawn) {
    const Sprite* sprite = drawn.sprite.get();
    return sprite && sprite->frame().texture == drawn.twin->texture;
  }));
}

void CloseUpSheets::release() {
  _watch.cancel();
  for (const Drawn& drawn : _drawn) {
    if (Sprite* sprite = drawn.sprite.get(); sprite && sprite->frame().texture == drawn.twin->texture)
      sprite->setTexture(drawn.sheet);
  }
  _drawn.clear();
  _twins.clear();
  _checked.clear();
}

}  // namespace engine
