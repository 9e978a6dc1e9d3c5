#include "engine/app/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/Files.h"
#include "base/Wake.h"
#include "engine/app/Engine.h"
#include "engine/app/Presenter.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/draw/ColorLayer.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/base/Folders.h"

namespace engine {
namespace {

SDL_Window* theWindow() {
  Uint32 id = 1;
  while (!SDL_GetWindowFromID(id)) ++id;
  return SDL_GetWindowFromID(id);
}

// Without a display a window cannot be minimised, but it can be hidden.
TEST(EngineWindow, OutOfSightTheGameIsInTheBackgroundAndItsMusicRests) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  Window window("test", Size(320, 480));
  base::Files files(support::contentFolder());
  Engine engine(window.size());
  Director::Instance().replaceScene(make<Scene>());
  Audio::Instance().playMusic("bgm/music_login.mp3");

  base::Owner owner;
  std::vector<std::string> heard;
  for (const std::string topic : {kEnterBackground, kEnterForeground}) {
    notifications().observe(topic, &owner, [&heard, topic] {
      heard.push_back(topic + (Audio::Instance().isMusicPlaying() ? " music" : " silence"));
    });
  }
  int frame = 0;
  scheduler().everyFrame({&owner, [&frame] {
                            if (++frame == 2) SDL_HideWindow(theWindow());
                            if (frame == 5) SDL_ShowWindow(theWindow());
                            if (frame == 8) Director::Instance().quit();
                          }});
  window.run(engine);

  EXPECT_THAT(heard, testing::ElementsAre("APP_ENTER_BACKGROUND silence", "APP_ENTER_FOREGROUND music"));
}

// A still screen sleeps instead of making frames, and what another thread leaves for it, or a timer that
// comes due, is handled at once all the same.
TEST(EngineWindow, AStillScreenSleepsYetAReplyOrATimerIsHandledAtOnce) {
  using Clock = std::chrono::steady_clock;
  SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  Window window("test", Size(320, 480));
  base::Files files(support::contentFolder());
  Engine engine(window.size());
  Director::Instance().replaceScene(make<Scene>());

  std::atomic<bool> hasArrived = false;
  Clock::time_point arrived, handled, timedOut;
  int framesBeforeReply = 0, framesAfterTimer = 0;
  base::Owner owner;
  // Polled as the network's replies are: only in frames that happen for other reasons.
  scheduler().inEveryWakingFrame(
      {&owner, [&] {
         if (!hasArrived) return ++framesBeforeReply, void();
         if (handled != Clock::time_point()) return;
         handled = Clock::now();
         scheduler().after(0.4, {&owner, [&] {
                                   timedOut = Clock::now();
                                   scheduler().after(0.3, {&owner, [&] { Director::Instance().quit(); }});
                                 }});
       }});
  scheduler().inEveryWakingFrame({&owner, [&] {
                                    if (timedOut != Clock::time_point()) ++framesAfterTimer;
                                  }});
  std::jthread network([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    arrived = Clock::now();
    hasArrived = true;
    base::wakeMainLoop();
  });
  window.run(engine);

  const auto ms = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  // At thirty frames a second the wait for the reply would have made eighteen.
  EXPECT_LE(framesBeforeReply, 4);
  // A loop that slept through the wake or the timer would take up to its longest nap, a second; a busy
  // machine may add a frame or two.
  EXPECT_LT(ms(handled - arrived), 100);
  EXPECT_GE(ms(timedOut - handled), 390);
  EXPECT_LT(ms(timedOut - handled), 500);
  EXPECT_LE(framesAfterTimer, 3);
}

// The window's own pixels, with y upward as the scene has it.
uint32_t& pixelOf(SDL_Surface* surface, int x, int y) {
  return static_cast<uint32_t*>(surface->pixels)[(surface->h - 1 - y) * surface->pitch / 4 + x];
}

// Its colour, whatever the unused byte holds.
Uint32 colorOf(SDL_Surface* surface, int x, int y) {
  Uint8 r, g, b;
  SDL_GetRGB(pixelOf(surface, x, y), surface->format, &r, &g, &b);
  return SDL_MapRGB(surface->format, r, g, b);
}

TEST(EnginePresenter, OnlyWhatChangedReachesTheWindowAndAStillFrameNothing) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
  base::Files files(support::contentFolder());
  Engine engine(Size(640, 960));
  {
    Presenter presenter(window);
    Director::Instance().setOutput(Size(640, 960), presenter.outputPixels());
    const auto scene = make<Scene>();
    scene->add<ColorLayer>(Color(30, 60, 90));
    Node* lowLeft = scene->add<ColorLayer>(colors::kRed, Size(10, 10));
    Node* highRight = scene->add<ColorLayer>(colors::kWhite, Size(10, 10));
    highRight->setPosition(630, 950);
    Director::Instance().replaceScene(scene);
    engine.step(0);

    EXPECT_TRUE(presenter.present());
    EXPECT_FALSE(presenter.present());
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const uint32_t poison = SDL_MapRGB(surface->format, 255, 0, 255);
    pixelOf(surface, 320, 480) = poison;
    lowLeft->setPosition(4, 4);
    highRight->setColor(colors::kGreen);
    EXPECT_TRUE(presenter.present());
    EXPECT_FALSE(presenter.present());

    EXPECT_EQ(colorOf(surface, 320, 480), poison);
    EXPECT_EQ(colorOf(surface, 6, 6), SDL_MapRGB(surface->format, 255, 0, 0));
    EXPECT_EQ(colorOf(surface, 1, 1), SDL_MapRGB(surface->format, 30, 60, 90));
    EXPECT_EQ(colorOf(surface, 635, 955), SDL_MapRGB(surface->format, 0, 255, 0));
    // Painted in the window's own pixels, the frame is the one that is painted whole; only the pixel that
    // was spoilt where nothing changed is left as it was.
    const Bitmap whole = Director::Instance().snapshot();
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        const Color shown = whole.at(x, whole.height() - 1 - y);
        differing += colorOf(surface, x, y) != SDL_MapRGB(surface->format, shown.r, shown.g, shown.b);
      }
    }
    EXPECT_EQ(differing, 1);
    Director::Instance().replaceScene(make<Scene>());
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
