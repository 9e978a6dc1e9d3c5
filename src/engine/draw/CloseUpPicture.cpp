/*
 * Gets a picture's pixels through the texture's own `prepare` or, when that gives false, from a
 * decoding thread whose bitmap `isReady` collects when polled.
 */
#include "engine/draw/CloseUpPicture.h"

#include <cmath>

#include "engine/render/TextureCache.h"

namespace engine {
namespace fs = std::filesystem;

CloseUpPicture::CloseUpPicture(fs::path file, Size points)
    : _texture(std::make_shared<Texture>(
          points, [file] { return decodeFile(file); }, [file] { return file; })) {
  if (!_texture->prepare()) _decoding = std::async(std::launch::async, decodeFile, std::move(file));
}

bool CloseUpPicture::isReady() {
  using namespace std::chrono_literals;
  if (!_texture) return false;
  if (!_decoding.valid()) return _texture->isReady();
  if (_decoding.wait_for(0s) != std::future_status::ready) return false;
  // A new texture takes the old one's place, so `texture()` should be asked again after this.
  _texture = std::make_shared<Texture>(_texture->size(), _decoding.get());
  return true;
}

float drawnScale(const Node& node) {
  const Transform world = node.toWorldTransform();
  // Turning the node does not change this: a = 1.8 and b = 2.4 give 3.
  return std::hypot(world.a, world.b);
}

}  // namespace engine
