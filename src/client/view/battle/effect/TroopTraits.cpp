/*
 * Lays timed marks along a troop's way and picks the extra animation for mounted blows. The marks
 * are nodes on the screen that remove themselves, so the caller has nothing to clean up.
 */
#include "client/view/battle/effect/TroopTraits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/view/battle/board/BattleGrid.h"
#include "client/view/battle/effect/Pictures.h"
#include "engine/action/Actions.h"

namespace client::troop_traits {

using namespace engine;

namespace {

// The other troops' follow, by troop type.
constexpr int kInfantryTrail = 5020501;
constexpr int kLance = 7010101;
constexpr int kFireArrows = 7010102;
constexpr float kStride = 42;

// These vanish and reappear, so they mark only the two ends of their way.
bool blinks(PbTroopType troop) { return troop >= PbTroopType::Counselor && troop <= PbTroopType::Geomancer; }

}  // namespace

void leaveTrail(Node& screen, PbTroopType troop, Vec2 from, Vec2 to, double seconds) {
  // Trail ids run in the order of the troop enum, counted from Infantry, so reordering either one
  // breaks the match.
  const int animation = kInfantryTrail + static_cast<int>(troop) - static_cast<int>(PbTroopType::Infantry);
  const Vec2 way = to - from;
  // A way of 210 gives 5 marks at shares 0, 0.2, 0.4, 0.6 and 0.8, so the end itself stays bare.
  // Troops that blink get exactly two, at `from` and at `to`, the second after half the time.
  const int marks = blinks(troop) ? 2 : std::max(1, static_cast<int>(std::lround(way.length() / kStride)));
  for (int i = 0; i < marks; ++i) {
    const float share = static_cast<float>(i) / marks;
    Node* mark = screen.addChild(make<Node>(), battle_z::kTrails);
    mark->setPosition(blinks(troop) ? from + way * i : from + way * share);
    // With x before y the angle is measured from the y axis: a way along +x gives 90 degrees.
    if (!blinks(troop)) mark->setRotation(std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>);
    mark->scheduleOnce(share * seconds, [mark, animation] {
      mark->run(sequence(delay(playOnce(animation, *mark)), removeSelf()));
    });
  }
}

int accentOf(PbTroopType troop, bool isForceMelee) {
  if (troop == PbTroopType::Cavalry) return kLance;
  return troop == PbTroopType::Hoursemen && !isForceMelee ? kFireArrows : 0;
}

}  // namespace client::troop_traits
