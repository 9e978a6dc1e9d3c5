#pragma once

#include <filesystem>
#include <future>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// One picture that the build drew at a close-up's zoom (a tile of a large picture, or the twin of a sheet),
// read only for the close-up. Its pixels come on the worker threads from the file that the build left
// beside it, or, without one, are decoded on a thread of its own; nothing waits for them.
class CloseUpPicture {
public:
  CloseUpPicture() = default;
  // `points` is the size of what it shows, whatever its pixels are.
  CloseUpPicture(std::filesystem::path file, Size points);

  // Whether its pixels are in, so that drawing it costs no wait. Takes them from their thread once it is
  // done.
  bool isReady();
  const TexturePtr& texture() const { return _texture; }

private:
  TexturePtr _texture;
  std::future<Bitmap> _decoding;
};

// From how many points of the screen to one of the node the close-up's pictures are drawn in place of the
// plain ones. Below it they would be drawn reduced, which costs more than the plain ones for nothing, while
// the camera moves too fast for their detail to be seen.
inline constexpr float kCloseUpFrom = 2.5f;

// How many points of the screen a point of the node covers, along x.
float drawnScale(const Node& node);

}  // namespace engine
