#pragma once

#include <string_view>

#include "base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFonts.h"

namespace fuzz {

// What one input leaves in a stage's engine goes when the input is done: caches of pictures, frames and
// bitmap fonts of its own stand in for the engine's, as does a touch dispatcher, whose list of listeners lets
// those that are gone go only when it is full; and the log goes nowhere, where the stage's record of it would
// keep every line of the whole run. Otherwise the heap grows from input to input even when the same input
// runs twice, and the fuzzer stops looking for leaks.
class OneInput {
public:
  OneInput() = default;
  OneInput(const OneInput&) = delete;
  OneInput& operator=(const OneInput&) = delete;
  // The pictures that the workers were still reading for this input are not wanted.
  ~OneInput() { engine::Texture::settleBackgroundWork(); }

private:
  const base::log::Listener _quiet{[](base::log::Level, std::string_view) {}};
  engine::TextureCache _textures;
  engine::FrameCache _frames;
  engine::BitmapFonts _fonts;
  engine::TouchDispatcher _touches;
};

}  // namespace fuzz
