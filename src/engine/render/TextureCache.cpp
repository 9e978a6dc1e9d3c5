#include "engine/render/TextureCache.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/Files.h"
#include "base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/PixelFile.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr float kDenseAbove = 1.25f;
// Pixels that nothing shows, kept as they are when the screen changes: enough for going back to the screen
// before.
constexpr size_t kSpareBytes = 8 << 20;
// What is kept of them once a screen has stayed a while: a player who stays is not about to go back, and the
// screen's own pictures are what must fit.
constexpr size_t kSpareBytesWhileStaying = 2 << 20;
// Packed copies, which come back several times faster than their files are decoded: enough for every
// screen that a player moves between.
constexpr size_t kPackedBytes = 32 << 20;
// How long pixels made ahead wait to be drawn: long enough for a screen that fades in.
constexpr uint64_t kFramesToWait = 60;
// How often the pixels of pictures that no node shows any more are let go while a screen stays, such as
// those of a popup that has closed: about every five seconds of frames drawn.
constexpr uint64_t kFramesBetweenReleases = 150;

// A PNG tells its size in its first bytes; anything else is decoded to learn it.
Size sizeOf(const fs::path& file) {
  if (const auto size = pixel_file::pngSize(file)) return *size;
  return decodeFile(file).bounds().size();
}

fs::path twinOr(const fs::path& file, std::string_view mark) {
  const fs::path twin =
      file.parent_path() / (file.stem().string() + std::string(mark) + file.extension().string());
  std::error_code ignored;
  return fs::exists(twin, ignored) ? twin : file;
}

// A picture that the camera closes in on comes with an `@zoom` twin drawn at that zoom, which is taken on
// any output; otherwise a dense output takes the `@2x` twin.
fs::path sharpestOf(const fs::path& file, bool dense) {
  const fs::path closeUp = twinOr(file, "@zoom");
  if (closeUp != file) return closeUp;
  return dense ? twinOr(file, "@2x") : file;
}

}  // namespace

Bitmap decodeFile(const fs::path& file) {
  try {
    if (auto pixels = Bitmap::decode(base::readFile(file))) return std::move(*pixels);
    base::log::error("{}: is not a picture", file.string());
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
  return {};
}

TexturePtr TextureCache::load(std::string_view file) {
  const auto known = _byName.find(file);
  Entry* entry = known == _byName.end() ? open(file) : known->second;
  if (!entry) return nullptr;
  entry->lastUse = ++_uses;
  if (entry->texture->prepare()) _prepared.emplace_back(entry->texture, _frames);
  return entry->texture;
}

TextureCache::Entry* TextureCache::open(std::string_view file) {
  const auto path = base::Files::Instance().fullPath(std::string(file));
  if (!path) {
    base::log::error("{}: no such picture", file);
    return nullptr;
  }
  const std::string key = path->lexically_normal();
  if (!_byPath.contains(key)) {
    const Size size = sizeOf(*path);
    if (size.isEmpty()) return nullptr;
    const auto chosen = [path = *path, dense = _dense] { return sharpestOf(path, *dense); };
    _byPath[key].texture = std::make_shared<Texture>(
        size, [chosen] { return decodeFile(chosen()); }, chosen);
  }
  return _byName[std::string(file)] = &_byPath[key];
}

std::optional<fs::path> TextureCache::zoomedTwinOf(const Texture& picture) const {
  const auto entry = std::ranges::find_if(
      _byPath, [&](const auto& known) { return known.second.texture.get() == &picture; });
  if (entry == _byPath.end()) return std::nullopt;
  const fs::path plain(entry->first);
  const fs::path twin = twinOr(plain, "@zoomed");
  if (twin == plain) return std::nullopt;
  return twin;
}

void TextureCache::removeUnused() {
  freePaintersCopies();
  releaseUnused(kSpareBytes);
}

void TextureCache::releaseUnused(size_t spareBytes) {
  std::vector<Entry*> byUse;
  const uint64_t now = ++_uses;
  for (auto& [path, entry] : _byPath) {
    if (entry.texture.use_count() > 1) entry.lastUse = now;
    byUse.push_back(&entry);
  }
  std::ranges::sort(byUse, std::greater(), &Entry::lastUse);
  size_t spare = 0, packed = 0;
  for (Entry* entry : byUse) {
    Texture& texture = *entry->texture;
    packed += texture.packedBytes();
    if (entry->lastUse == now) continue;
    spare += texture.memoryBytes();
    if (packed > kPackedBytes) {
      texture.discard();
    } else if (spare > spareBytes) {
      texture.unload();
    }
  }
#ifdef __GLIBC__
  // The smaller blocks that were let go, such as the painter's packed copies and what a closed popup held,
  // lie between others that stay; their pages go back to the system too.
  malloc_trim(0);
#endif
}

void TextureCache::frameDrawn() {
  if (++_frames % kFramesBetweenReleases == 0) {
    forgetPaintersUnshownCopies();
    releaseUnused(kSpareBytesWhileStaying);
  }
  std::erase_if(_prepared, [this](const auto& prepared) {
    const auto texture = prepared.first.lock();
    return !texture || (_frames - prepared.second > kFramesToWait && !texture->dropPrepared());
  });
}

void TextureCache::removeAll() {
  Canvas::forgetKeptDrawings();
  for (auto& [path, entry] : _byPath) entry.texture->discard();
}

void TextureCache::setOutputScale(float pixelsPerPoint) {
  const bool dense = pixelsPerPoint > kDenseAbove;
  if (_dense->exchange(dense) != dense) removeAll();
}

}  // namespace engine
