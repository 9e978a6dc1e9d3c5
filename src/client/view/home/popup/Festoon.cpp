/*
 * Decorates a background with an endlessly turning halo and sparkles.
 */
#include "client/view/home/popup/Festoon.h"

#include "client/manager/ResManager.h"
#include "engine/action/Actions.h"

namespace client {
using namespace engine;
namespace {

constexpr int kHalo = 3022057;
constexpr int kSparkles = 6010020;
constexpr int kSparkleZ = 10;
constexpr double kTurnSeconds = 2.7;

}  // namespace

void addFestoon(Node& background, float haloDepth, float sparkleDepth) {
  // Depths are measured down from the middle of the top edge: on a background 800 high, 40 gives a
  // height of 760.
  const Vec2 top(background.size().width / 2, background.size().height);
  if (Node* halo = _res(kHalo).showIn(background, top - Vec2(0, haloDepth), -1))
    halo->run(repeatForever(rotateBy(kTurnSeconds, 360)));
  _res(kSparkles).showIn(background, top - Vec2(0, sparkleDepth), kSparkleZ);
}

}  // namespace client
