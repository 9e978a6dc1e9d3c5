#pragma once

union SDL_Event;

namespace engine {

// Hands the mouse to the TouchDispatcher, and keys and text to the Keyboard.
void routeInputEvent(const SDL_Event& event);

// Once a frame: the system's input method is on, and beside the edit box, exactly while one has the focus.
void updateInputMethod();

}  // namespace engine
