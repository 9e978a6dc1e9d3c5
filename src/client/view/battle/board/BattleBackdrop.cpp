/*
 * Draws a theme's ground on the battle screen and its weather on the running scene. Because the
 * two have different parents, clearing the screen's children takes only the ground, and the
 * weather needs removeWeather.
 */
#include "client/view/battle/board/BattleBackdrop.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/battle.pb.h"
#include "config/resource.pb.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

enum Effect { kFair, kMist };
constexpr int kButterflies = 5020148;

void showButterflies(Node& sky) {
  // Two spots set from the screen's middle and right edge: on a screen 640 wide with its middle at
  // 480, they are (40, 180) and (590, 640).
  const float middle = screenCenter().y;
  for (const Vec2 point : {Vec2(40, middle - 300), Vec2(screenSize().width - 50, middle + 160)}) {
    const Res butterflies = _res(kButterflies);
    if (butterflies.flipY) butterflies.getAnimation()->setFlipY(true);
    butterflies.showIn(sky, point);
  }
}

}  // namespace

Node* BattleBackdrop::showGround(Node& screen, int picture) {
  Node* shown = _res(picture).showIn(screen, screenCenter());
  // The tiles need a sprite and a row with its path. Without either, the node is still returned,
  // only without tiles.
  auto* ground = dynamic_cast<Sprite*>(shown);
  if (const auto* row = ground ? AllConfig::sprite().find(picture) : nullptr)
    CloseUpTiles::over(*ground, row->path());
  return shown;
}

void BattleBackdrop::show(Node& screen, const cfg::BattleThemeConfig& theme) {
  showGround(screen, theme.bg());

  // Taken down first, so a second show does not stack two weathers on the scene.
  removeWeather();
  _weather = runningScene().addChildView(make<Node>());
  _weather->setName("battleWeather");
  // The effect is either one of the two small codes, 0 or 1, or else a resource id shown as it is.
  switch (theme.effect()) {
    case kFair: showButterflies(*_weather); break;
    case kMist: _weather->addChild(Layouts::Instance().load("anim_Mist.ccbi")); break;
    default: _res(theme.effect()).showIn(*_weather);
  }
}

void BattleBackdrop::removeWeather() {
  if (_weather) _weather->removeFromParent();
  _weather.reset();
}

}  // namespace client
