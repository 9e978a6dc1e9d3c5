#pragma once

#include <functional>
#include <string>

namespace standin {
class Player;
}

// Players as a test wants to find them. `players::veteran().with([](standin::Player& player) { … })`
namespace support::players {

using Edit = std::function<void(standin::Player&)>;

struct Preset {
  Edit prepare;

  Preset with(Edit edit) const;
  Preset named(std::string nickname) const;
  Preset atLevel(int level) const;
  // Has won that campaign stage and all that lead to it, without their rewards, and claimed the main tasks
  // that they finished. The level is left alone.
  Preset passedUpTo(int stage) const;
  // Has won every difficulty of the chapter's normal track, and claimed the main tasks of those wins.
  Preset withAllStarsOf(int chapter) const;
};

// As a first login leaves one: no nickname, no general.
Preset newcomer();
// Level 1, with a nickname and the first starter general.
Preset fresh();
// Level 35 and VIP 3, with a dozen generals, the first six in the formation and armed, spare equipment,
// some of every item, and plenty of each currency. Has passed the easy stages up to 2-3 (1020031).
Preset veteran();

// Gives twice what the recipe of every active general takes to surmount, in items and coins.
void surmountMaterials(standin::Player& player);

// The player's first normal formation, as the `cards` of a fight request in protobuf text.
std::string lineUpText(const standin::Player& player);

}  // namespace support::players
