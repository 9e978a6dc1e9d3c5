/*
 * Translates SDL events into calls on the touch dispatcher and the keyboard, turning window
 * positions into design points on the way. Events of other types are ignored. Apart from that,
 * `updateInputMethod` compares SDL's text input with the keyboard's focus, switches it on or off
 * when they differ, and moves its rectangle to the focused input.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

Vec2 onScreen(int x, int y) { return Director::Instance().windowToDesign({x, y}); }

void routeButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = onScreen(event.x, event.y);
  if (event.state == SDL_RELEASED) return TouchDispatcher::Instance().release(point);
  // Checked for presses alone: a release over the bars must still end a touch that began on the
  // screen.
  const bool isInLetterbox = !Rect({}, screenSize()).contains(point);
  if (!isInLetterbox) TouchDispatcher::Instance().press(point);
}

void routeKey(const SDL_KeyboardEvent& event) {
  Keyboard& keyboard = Keyboard::Instance();
  const SDL_Keycode code = event.keysym.sym;
  if (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
    if (code == SDLK_a) return keyboard.press(Key::SelectAll);
    // Without a focus this falls through to the table, which has no entry for the letter.
    if (code == SDLK_v && keyboard.focus())
      return keyboard.type(SdlText(SDL_GetClipboardText(), SDL_free).get());
  }
  const auto known = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
  // Holding Back down counts once, or one long press would leave several screens; the other keys
  // do repeat, as when erasing.
  if (known == std::end(kKeys) || (event.repeat && known->second == Key::Back)) return;
  keyboard.press(known->second);
}

}  // namespace

void routeInputEvent(const SDL_Event& event) {
  TouchDispatcher& touches = TouchDispatcher::Instance();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return routeButton(event.button);
    case SDL_MOUSEMOTION: return touches.move(onScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return touches.turnWheel(onScreen(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.preciseY - event.wheel.preciseX);
    case SDL_KEYDOWN: return routeKey(event.key);
    case SDL_TEXTINPUT: return Keyboard::Instance().type(event.text.text);
    case SDL_TEXTEDITING: return Keyboard::Instance().compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // SDL leaves the text of this event to its receiver, so it is freed here, unlike that of the
      // plain editing event.
      return Keyboard::Instance().compose(SdlText(event.editExt.text, SDL_free).get());
    case SDL_WINDOWEVENT:
      // The button may come up outside the window, unheard.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touches.cancel();
  }
}

void updateInputMethod() {
  const TextInput* input = Keyboard::Instance().focus();
  if (!input) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const Rect area = input->inputArea();
  // Design y grows upwards and window y downwards, so the top left corner is at `maxY`.
  const Vec2 topLeft = Director::Instance().designToWindow({area.x, area.maxY()});
  const Vec2 extent = Director::Instance().designToWindow({area.maxX(), area.y}) - topLeft;
  SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                static_cast<int>(extent.y)};
  SDL_SetTextInputRect(&rect);
}

}  // namespace engine
