#include "engine/app/Engine.h"

#include <malloc.h>

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFonts.h"
#include "engine/text/Typeface.h"

namespace engine {

struct Engine::Services {
  explicit Services(Size window) : director(kDesignSize, window) {}

  Scheduler scheduler;
  NotificationCenter notifications;
  TextureCache textures;
  FrameCache frames;
  Audio audio;
  Typeface typeface;
  BitmapFonts bitmapFonts;
  TouchDispatcher touches;
  Keyboard keyboard;
  Layouts layouts;
  // Last, so that the scene ends while everything that it uses still stands.
  Director director;
};

namespace {

// Decoded pictures, the files they come from and their packed copies come and go in large blocks. Taken
// straight from the system, each is given back when it is freed; from the heap they would leave it
// fragmented and large.
void mapLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kMappedFrom = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace

Engine::Engine(Size window) : _services((mapLargeBlocks(), std::make_unique<Services>(window))) {}

Engine::~Engine() {
  _services.reset();
  // The pictures are gone, and what the workers still meant to read for them is not wanted.
  Texture::settleBackgroundWork();
}

void Engine::step(double dt) { _services->director.step(dt); }

double Engine::secondsUntilNextFrame() const {
  return _services->director.isInTransition() ? 0 : _services->scheduler.secondsUntilDue();
}

void Engine::advance(double seconds) {
  for (double passed = 0; !Action::reaches(passed, seconds);) {
    const double dt = _services->scheduler.frameInterval();
    step(dt);
    passed += dt;
  }
}

}  // namespace engine
