#pragma once

namespace client {

// The back key over the popups of a screen whose own back asks something else, as the city's asks to quit.
// The topmost open popup closes as a tap on its own close button would close it; one without a close button
// that takes a tap, as a question that needs an answer, stays, and so does every popup while a step of the
// guide shows. Gives false when no popup is open, for the screen to do its own.
bool closeTopPopupByBackKey();

}  // namespace client
