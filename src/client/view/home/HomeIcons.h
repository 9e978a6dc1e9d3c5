#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layout;
class LayoutBinding;
}  // namespace engine

namespace client {

class HomeView;

// The home screen's shortcuts: the row below the header, and those above the bottom menu.
namespace home_icons {

void bind(engine::LayoutBinding& binding, HomeView& home);
void enter(engine::Layout& layout);
// Lines up the icons that come and go with the time of day.
void layOutRow(engine::Layout& layout);
// Writes into the log which shortcuts the player sees, the row's from the left, so that a run in a real
// window knows where to tap.
void logShown(const engine::Layout& layout);
// Does nothing while the seven-day button is hidden.
void serverOpenCallback(HomeView& home);

}  // namespace home_icons
}  // namespace client
