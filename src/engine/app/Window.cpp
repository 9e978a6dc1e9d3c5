#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "base/Log.h"
#include "base/Wake.h"
#include "engine/app/Engine.h"
#include "engine/app/Presenter.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Button.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a stall, animations go on from where they were instead of leaping ahead.
constexpr double kLongestStep = 0.1;
constexpr int kTitleBarHeight = 60;
constexpr Size kSmallestWindow{160, 240};
// A still screen sleeps at most this long at a time, whatever it waits for.
constexpr double kLongestSleep = 1;

std::atomic<Uint32> theWakeEvent = 0;

void pushWakeEvent() {
  SDL_Event event{};
  event.type = theWakeEvent;
  SDL_PushEvent(&event);
}

// Sleeps until an event comes or the time is up. Gives whether an event came.
bool waitForEvent(double seconds) {
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))) == 1;
}

Size usableDisplay() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return Engine::kDesignSize;
  return {bounds.w, bounds.h};
}

SDL_Window* createWindow(const std::string& title, Size size) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  return window;
}

bool isOutOfSight(SDL_Window* window) {
  return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void enterBackground() {
  Audio::Instance().setInBackground(true);
  notifications().post(kEnterBackground);
}

void enterForeground() {
  Audio::Instance().setInBackground(false);
  notifications().post(kEnterForeground);
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Left to itself SDL would fall back to a driver that shows nothing. The player's own choice still wins.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("There is no display to open the game's window on. Start it from a desktop.");
  }
  // A frame painted in software goes straight to X11, not by way of an OpenGL that may itself run on the
  // processor, whatever the environment asks.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Size Window::sizeFor(Size display, std::optional<Size> wanted) {
  if (wanted && wanted->width <= display.width && wanted->height <= display.height) return *wanted;
  const Size shape = wanted.value_or(Engine::kDesignSize);
  float scale = std::min(display.width / shape.width, (display.height - kTitleBarHeight) / shape.height);
  // Pictures are sharpest at whole and half multiples; an even width keeps the design's shape exact.
  if (scale > 1) scale = std::floor(scale * 2) / 2;
  const float width = std::max(2.f, std::floor(shape.width * scale / 2) * 2);
  return {width, std::round(width * shape.height / shape.width)};
}

Window::Window(const std::string& title, std::optional<Size> size)
    : _window(createWindow(title, sizeFor(usableDisplay(), size)), SDL_DestroyWindow),
      _presenter(std::make_unique<Presenter>(_window.get())) {
  SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.width, kSmallestWindow.height);
}

Window::~Window() = default;

Size Window::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return {width, height};
}

void Window::run(Engine& engine) {
  SDL_ShowWindow(_window.get());
  fitOutput();
  _presenter->present();
  Audio::Instance().startOpeningDevice();

  if (!theWakeEvent) theWakeEvent = SDL_RegisterEvents(1);
  base::setMainLoopWaker(pushWakeEvent);
  struct Unset {
    ~Unset() { base::setMainLoopWaker(nullptr); }
  } unset;

  const Scene* shown = nullptr;
  auto last = Clock::now(), due = last;
  bool isInBackground = false, hasOfferedATap = false;
  // Frames in a row after which nothing needed another; the loop sleeps from the second.
  int stillFrames = 0;
  double slept = 0;
  while (!Director::Instance().isQuitting()) {
    handleEvents();
    Audio::Instance().takeOpenedDevice();
    if (isOutOfSight(_window.get()) != isInBackground) {
      isInBackground = !isInBackground;
      isInBackground ? enterBackground() : enterForeground();
    }

    const auto now = Clock::now();
    // A sleep on purpose moves the timers on by all of it; only a stall beyond it is cut short.
    engine.step(
        std::min(Seconds(now - std::exchange(last, now)).count(), kLongestStep + std::exchange(slept, 0)));
    if (!isInBackground) _presenter->present();
    if (const Scene* scene = Director::Instance().runningScene();
        scene && std::exchange(shown, scene) != scene)
      base::log::info("First frame of {}", scene->name());
    // Said once the player can see something to tap and the tap would land, so that the wait from launch
    // can be timed.
    if (const Scene* scene = Director::Instance().runningScene();
        !hasOfferedATap && !isInBackground && scene && offersATap(*scene, Rect(Vec2(), screenSize()))) {
      hasOfferedATap = true;
      base::log::info("First frame that takes a tap");
    }

    const double interval = scheduler().frameInterval();
    const double untilNeeded = engine.secondsUntilNextFrame();
    stillFrames = untilNeeded > interval ? stillFrames + 1 : 0;
    // One more frame after the last that moved, for what its work left to poll; then sleep until the next
    // timer, an input or a wake from another thread.
    if (stillFrames >= 2 && !Director::Instance().isQuitting()) {
      const double planned = std::min(untilNeeded, kLongestSleep);
      const auto started = Clock::now();
      if (waitForEvent(planned)) stillFrames = 0;
      slept = std::min(planned, Seconds(Clock::now() - started).count());
      due = Clock::now();
      continue;
    }
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

bool Window::present() {
  if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_HIDDEN) {
    SDL_ShowWindow(_window.get());
    fitOutput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) fitOutput();
  }
  return _presenter->present();
}

void Window::handleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Director::Instance().quit();
    if (event.type == SDL_WINDOWEVENT) fitOutput();
    routeInputEvent(event);
  }
  updateInputMethod();
}

void Window::fitOutput() {
  Director::Instance().setOutput(size(), _presenter->outputPixels());
  _presenter->invalidate();
}

}  // namespace engine
