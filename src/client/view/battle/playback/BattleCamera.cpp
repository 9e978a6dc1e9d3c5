/*
 * Moves and scales the whole battle screen to zoom on a cell, return from it or shake. Nothing is
 * kept between calls: the state is the screen node's own scale, position and running actions.
 * Zooming and gliding do nothing unless the camera follows, but shaking and snapping back work
 * regardless.
 */
#include "client/view/battle/playback/BattleCamera.h"

#include "base/Random.h"
#include "client/model/battle/BattleConfig.h"
#include "engine/action/Actions.h"
#include "engine/draw/CloseUpSheets.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/scene/Director.h"

namespace client::battle_camera {
using namespace engine;
namespace {

constexpr float kZoom = 1.25;
// Keeps the screen's edge in place on the side that is zoomed to.
constexpr float kPan = (kZoom - 1) / 2;
constexpr int kLastLowCell = 8;
constexpr int kFirstHighCell = 24;
constexpr double kZoomSeconds = 0.35;
constexpr double kReturnSeconds = 0.5;

bool isFollowing() { return settings().BATTLE_CAMERA_FOLLOW; }

// A close-up on a fallen leader that is cut short lets go of the ground's sharp tiles and of the sharp
// sheets, as its end would.
void endCloseUp(Node& screen) {
  if (auto* tiles = screen.find<CloseUpTiles>(CloseUpTiles::kName)) tiles->release();
  if (auto* sheets = screen.find<CloseUpSheets>(CloseUpSheets::kName)) sheets->release();
}

double jolt() { return 8 + static_cast<double>(base::Random::Instance().between(1, 800)) / 100; }

}  // namespace

double zoomToward(Node& screen, int cell) {
  if (!isFollowing()) return 0;
  const bool isLeft = cell % BattleConfig::BattleFieldCol < BattleConfig::BattleFieldCol / 2;
  // Cells up to 8 shift the screen by +0.125 of its height, cells from 24 on by -0.125, and those
  // between stay level.
  const float up = cell <= kLastLowCell ? kPan : cell >= kFirstHighCell ? -kPan : 0;
  const Vec2 shift = screenSize().at({isLeft ? kPan : -kPan, up});
  screen.run(easeSineInOut(spawn(scaleTo(kZoomSeconds, kZoom), moveTo(kZoomSeconds, shift))));
  return kZoomSeconds;
}

void glideBack(Node& screen) {
  if (isFollowing()) screen.run(easeSineOut(spawn(scaleTo(kReturnSeconds, 1), moveTo(kReturnSeconds, {}))));
}

void snapBack(Node& screen) {
  // Running actions must stop first, or a zoom or shake would go on moving the screen after the
  // reset.
  screen.stopAllActions();
  endCloseUp(screen);
  screen.setScale(1);
  screen.setPosition({});
}

void settle(Node& screen) {
  // Without a following camera there is no glide, so a shake cut short has to be undone at once.
  if (!isFollowing()) return snapBack(screen);
  screen.stopAllActions();
  endCloseUp(screen);
  glideBack(screen);
}

double shake(Node& screen, double scale, int times) {
  // With scale 1 and 4 times this is 0.5 s, split into 8 moves of 0.0625 s. The caller is told 1
  // s, which leaves a rest after the last move.
  const double total = 0.25 * scale * times / 2;
  std::vector<Action> moves;
  for (int i = 0; i < times; ++i) {
    const Vec2 offset{jolt(), jolt()};
    moves.push_back(moveBy(total / (times * 2), offset));
    // Each jolt is taken back by its opposite, so a shake that runs to its end leaves the screen
    // where it was.
    moves.push_back(moveBy(total / (times * 2), -offset));
  }
  screen.run(sequence(std::move(moves)));
  return total + 0.5 * scale;
}

}  // namespace client::battle_camera
