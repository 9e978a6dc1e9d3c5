/*
 * Hands SDL events built by the tests to the input router and checks what the stage's touch and
 * back key listeners receive from them.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  routeInputEvent(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
  routeInputEvent(
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
}

TEST(EngineSdlInput, TheLeftButtonIsTheFingerInsideTheLetterbox) {
  support::Stage stage;
  Director::Instance().setOutput({520, 480}, {1040, 960});
  std::vector<Vec2> taps;
  listenToTouches(stage.scene(), {.ended = [&](const Touch& touch) { taps.push_back(touch.location); }});

  click(50, 100);
  click(150, 100, SDL_BUTTON_RIGHT);
  click(150, 100);
  // The expected point follows from a bar 100 wide at the left and two stage units to a window
  // unit: x is (150 - 100) * 2 = 100 and y, counted from the bottom, is (480 - 100) * 2 = 760. The
  // click at x 50 lands in the bar and the right button is ignored, so one tap remains.
  EXPECT_EQ(taps, std::vector{Vec2(100, 760)});
}

TEST(EngineSdlInput, AHeldEscapeGoesBackOnce) {
  support::Stage stage;
  int backs = 0;
  listenToBackKey(stage.scene(), [&] { ++backs; });
  // SDL marks the first press with repeat 0 and those it sends while the key is held with another
  // value.
  for (const Uint8 repeat : {0, 1, 1}) {
    routeInputEvent({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  }
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace engine
