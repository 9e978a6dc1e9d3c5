/*
 * Checks, on a shared stage, when the next frame is due, how the design is fitted to a window, how
 * a fade replaces a scene, and how the SDL window is sized and run. Time is moved by hand with
 * step and advance, except in the last test, where the window's own loop drives the frames. Design
 * coordinates count up from the bottom left, window coordinates down from the top left.
 */
#include <SDL.h>
#include <limits>

#include "ScopedVariable.h"
#include "Stage.h"
#include "engine/app/Window.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/ColorLayer.h"

namespace engine {
namespace {

using EngineDirector = Stage;

// What the main loop sleeps until: the soonest timer that wants frames, a running action, a fade.
TEST_F(EngineDirector, AFrameIsNeededOnlyByWhatMovesOrIsDue) {
  constexpr double kStill = std::numeric_limits<double>::infinity();
  base::Owner owner;
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);
  // A callback for waking frames rides along with frames that come anyway, so it must not make one
  // due.
  scheduler().inEveryWakingFrame({&owner, [] {}});
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);

  Timer late = scheduler().after(2, {&owner, [] {}});
  EXPECT_NEAR(engine.secondsUntilNextFrame(), 2, 1e-5);
  // The answer is in real seconds: 2 scaled seconds at four times the speed are due in 0.5.
  scheduler().setTimeScale(4);
  EXPECT_NEAR(engine.secondsUntilNextFrame(), 0.5, 1e-5);
  scheduler().setTimeScale(1);
  engine.step(1.5);
  EXPECT_NEAR(engine.secondsUntilNextFrame(), 0.5, 1e-5);
  late.setPaused(true);
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);

  // The wish holds for one frame only; the step after it uses it up.
  scheduler().wantFrame();
  EXPECT_EQ(engine.secondsUntilNextFrame(), 0);
  engine.step(kFrame);
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);

  scene->add<Node>()->run(moveBy(0.2, {10, 0}));
  EXPECT_EQ(engine.secondsUntilNextFrame(), 0);
  // Advancing past the 0.2 seconds of the move lets it finish; a running action wants every frame.
  engine.advance(0.3);
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);

  director.replaceScene(make<Scene>(), 0.5);
  EXPECT_EQ(engine.secondsUntilNextFrame(), 0);
  engine.advance(0.6);
  EXPECT_EQ(engine.secondsUntilNextFrame(), kStill);
}

TEST_F(EngineDirector, TheDesignGrowsToFillTheWindow) {
  // One side keeps its design length and the other grows, so nothing is cropped: 320x568 gives 568
  // * 640 / 320 = 1136 high, and 768x1024 gives 768 * 960 / 1024 = 720 wide.
  const std::tuple<Size, Fit, Size> cases[] = {
      {{400, 600}, Fit::FixedWidth, {640, 960}},
      {{320, 568}, Fit::FixedWidth, {640, 1136}},
      {{1000, 1490}, Fit::FixedHeight, {960000.f / 1490, 960}},
      {{768, 1024}, Fit::FixedHeight, {720, 960}},
  };
  for (const auto& [window, fit, screen] : cases) {
    const Director other(Engine::kDesignSize, window);
    EXPECT_EQ(other.fit(), fit);
    EXPECT_EQ(other.screenSize(), screen);
  }
}

TEST_F(EngineDirector, AResizedDenseWindowIsLetterboxedUntilTheScreenIsRefitted) {
  base::Owner owner;
  int posts = 0;
  notifications().observe(kWindowResized, &owner, [&] { ++posts; });
  director.setOutput({1000, 480}, {2000, 960});
  // The screen is still 640x960, so the 2000 pixels leave (2000 - 640) / 2 = 680 on either side.
  EXPECT_EQ(director.viewport(), Rect(680, 0, 640, 960));
  // Two pixels to a point: 350 * 2 - 680 = 20 across, and 960 - 470 * 2 = 20 up.
  EXPECT_THAT(director.windowToDesign({350, 470}), IsAt(20, 20));
  EXPECT_THAT(director.designToWindow({640, 960}), IsAt(660, 0));
  // Setting the same output again must not post a second time.
  director.setOutput({1000, 480}, {2000, 960});
  EXPECT_EQ(posts, 1);

  EXPECT_TRUE(director.refit());
  EXPECT_EQ(director.fit(), Fit::FixedHeight);
  EXPECT_EQ(director.screenSize(), Size(2000, 960));
  EXPECT_EQ(director.viewport(), Rect(0, 0, 2000, 960));
  EXPECT_THAT(director.windowToDesign({500, 240}), IsAt(1000, 480));
  EXPECT_FALSE(director.refit());
}

TEST_F(EngineDirector, AFadePassesThroughItsColor) {
  struct Next : Scene {
    void onEnterTransitionFinish() override { add<ColorLayer>(colors::kGreen); }
  };
  scene->add<ColorLayer>(colors::kRed);
  scene->cleanedUp.connect(scene, note("old gone"));
  const auto next = make<Next>();
  next->add<ColorLayer>(colors::kBlue);
  director.replaceScene(next, 0.6, colors::kWhite);
  EXPECT_TRUE(next->isOnStage());
  // The old scene is cleaned up at once, though the fade still shows its red.
  EXPECT_EQ(events, "old gone");
  // Sampled at each quarter of the fade: halfway from red to white, white, halfway to blue, then
  // the green that the finished transition adds.
  for (const Color expected : {Color(255, 128, 128), colors::kWhite, Color(128, 128, 255), colors::kGreen}) {
    engine.advance(0.15);
    EXPECT_THAT(pixel(5, 5), LooksLike(expected));
  }
}

TEST(EngineWindow, FitsTheDisplay) {
  const std::tuple<Size, std::optional<Size>, Size> cases[] = {
      {{1920, 1080}, {}, {640, 960}},
      {{1366, 768}, {}, {472, 708}},
      {{3840, 2160}, {}, {1280, 1920}},
      {{1920, 1080}, Size(768, 1024), {768, 1024}},
      {{1366, 768}, Size(768, 1024), {530, 707}},
  };
  // Proportions are kept when a size is reduced: 472 / 640 and 708 / 960 are both 0.7375.
  for (const auto& [display, wanted, size] : cases) EXPECT_EQ(Window::sizeFor(display, wanted), size);
}

TEST(EngineWindow, WithoutADisplaySaysSo) {
  const ScopedVariable driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr),
      wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_THAT([] { Window("test"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST_F(EngineDirector, TheMainLoopShowsFramesUntilTheWindowIsClosed) {
  const ScopedVariable video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
  Window window("test", Size(400, 300));
  scheduler().setFrameInterval(0.001);
  auto* layer = scene->add<ColorLayer>(colors::kRed);
  Color middle, margin;
  // The delay lets the loop show the green layer before the pixels are read.
  scene->run(sequence(call([&] { layer->setColor(colors::kGreen); }), delay(0.2), call([&] {
                        const SDL_Surface* shown = SDL_GetWindowSurface(SDL_GetWindowFromID(1));
                        const auto* row = static_cast<const uint32_t*>(shown->pixels);
                        // At 300 / 960 the picture is 200 wide, centred in 400, so column 99 is
                        // the last of the margin and column 100 the first of the picture.
                        margin = Color::hex(row[99]);
                        middle = Color::hex(row[100]);
                        SDL_Event close{SDL_QUIT};
                        // SDL copies the event into its queue, so a local one will do; it is what
                        // ends the loop below.
                        SDL_PushEvent(&close);
                      })));
  window.run(engine);
  EXPECT_EQ(middle, colors::kGreen);
  EXPECT_EQ(margin, colors::kBlack);
}

}  // namespace
}  // namespace engine
