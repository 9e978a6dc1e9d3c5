#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace client {

// Whether a step of the new player's guide is on screen, with its mask over everything else.
bool isGuideStepShowing();

// The back key of a screen acts as its back button, except during a fight and while a step of the guide
// shows: that step's mask would stay over the next screen, with a hole that leads nowhere.
void listenToBackKeyAsBack(engine::Node& screen, std::function<void()> back);

// The back of a screen that has no back button of its own: the back sound, then where the back stack says.
void goBackFromScreen();

}  // namespace client
