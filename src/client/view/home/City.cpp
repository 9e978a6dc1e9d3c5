/*
 * Turns touches on the home city into sideways scrolling or into a tap that opens a building. A
 * touch starts by holding the building under it; moving too far drops that hold and makes the
 * touch a drag, which ends in a glide, while a release with the hold intact plays a hop and then
 * calls the building's open function. The buildings come from cityBuildings() and the movement of
 * the layers is left to CityScroller. Call scrollToMenu after enter, since enter moves the layers
 * to the saved place.
 */
#include "client/view/home/City.h"

#include <cmath>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/shop/Shop.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/CityBuildings.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHoldDistance = 20;
constexpr double kHopSeconds = 0.08;
constexpr float kHopHeight = 20;
constexpr float kHopScale = 1.1f;
constexpr double kHopRate = 3;

// Rise and scale run side by side; a negative height with scale 1 is the way back down.
Action hop(float height, float scale) {
  return spawn(easeIn(moveBy(kHopSeconds, {0, height}), kHopRate), scaleTo(kHopSeconds, scale));
}

}  // namespace

City::City(Layout& layout) : _layout(layout), _scroller(layout) {}

void City::enter() {
  const bool isVipShopOpen = Shop::Instance().checkShopOpen(ShopCurViewType::VIP).isOpen;
  _layout.get("node_vipshop").setVisible(isVipShopOpen);
  _layout.get("vip_shadow").setVisible(isVipShopOpen);
  _layout.get("sprite_tuhao0").parent()->setVisible(Localization::getLanguageType() != LanguageType::JPN);
  for (const CityBuilding& building : cityBuildings()) {
    Sprite& sprite = spriteOf(building);
    if (building.guideId != 0) _registNewBirdComponent(building.guideId, &sprite);
    // Grey is only a look: a grey building still takes taps, and its open function checks the
    // condition again.
    sprite.setGray(building.greyUntil && !gameData().checkSystemOpenCondition(*building.greyUntil, false));
  }
  _scroller.restorePlace();
}

void City::leave() {
  _scroller.savePlace();
  _scroller.stopGlide();
}

void City::enableTouches() {
  listenToTouches(_layout.get("node_fg"), {.began = [this](const Touch& touch) { return touchBegan(touch); },
                                           .moved = [this](const Touch& touch) { touchMoved(touch); },
                                           .ended = [this](const Touch&) { touchEnded(); }});
}

void City::scrollToMenu(int componentId) {
  _scroller.forgetPlace();
  for (const CityBuilding& building : cityBuildings()) {
    // Ids of 0 or below centre nothing, though the saved place has been reset by then.
    if (componentId <= 0 || building.guideId != componentId) continue;
    _scroller.stopGlide();
    _scroller.centreOn(spriteOf(building).parent()->position().x);
  }
}

Sprite& City::spriteOf(const CityBuilding& building) const { return _layout.get<Sprite>(building.sprite); }

const CityBuilding* City::buildingAt(Vec2 point) const {
  for (const CityBuilding& building : cityBuildings()) {
    const Sprite& sprite = spriteOf(building);
    const auto [x, y] = sprite.toLocal(point);
    // isVisibleInTree also rules out a building whose parent is hidden, as enter does with the one
    // at sprite_tuhao0.
    if (sprite.isVisibleInTree() && x > 0 && x < sprite.size().width && y > 0 && y < sprite.size().height)
      return &building;
  }
  return nullptr;
}

bool City::touchBegan(const Touch& touch) {
  _isDragging = false;
  _touchX = touch.location.x;
  if (touch.location.y < runningScene().getBottomContentSize().height) return false;
  _held = buildingAt(touch.location);
  return true;
}

void City::touchMoved(const Touch& touch) {
  // While a guide layer is up the city does not scroll, but the hold stays, so a release still
  // opens the building.
  if (Guide::Instance().getGuideLayer()) return;
  _lastStep = touch.location.x - _touchX;
  _touchX = touch.location.x;
  _scroller.moveBy(_lastStep);
  // Measured from where the touch began. From x 300 to 318 the layers have already slid by 18 and
  // the tap is still alive; at 321 the distance is 21, the hold is dropped for good and a release
  // will glide.
  if (_held && std::abs(touch.start.x - _touchX) <= kHoldDistance) return;
  if (_held) settle(*std::exchange(_held, nullptr));
  _isDragging = true;
  _scroller.stopGlide();
}

void City::touchEnded() {
  if (std::exchange(_isDragging, false)) return _scroller.glide(_lastStep);
  if (_held) fire(*std::exchange(_held, nullptr));
}

void City::settle(const CityBuilding& building) const {
  Sprite& sprite = spriteOf(building);
  sprite.stopAllActions();
  // The sprite rests at its parent's origin, which is why scrollToMenu reads the parent's
  // position.
  sprite.setPosition({});
  sprite.setScale(1);
}

void City::fire(const CityBuilding& building) const {
  // The hops move by relative amounts, so a second tap in mid-hop would leave the sprite displaced
  // without this. It also drops the earlier hop's pending call, so two quick taps open the feature
  // once.
  settle(building);
  spriteOf(building).run(sequence(hop(kHopHeight, kHopScale), hop(-kHopHeight, 1), call(building.open)));
}

}  // namespace client
