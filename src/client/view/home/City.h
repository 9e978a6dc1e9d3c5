#pragma once

#include "client/view/home/CityScroller.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine

namespace client {

struct CityBuilding;

// The city as the player handles it: dragged sideways, and entered by a tap on a building.
class City : public base::Owner {
public:
  explicit City(engine::Layout& layout);

  void enter();
  void leave();
  void enableTouches();
  void scrollToMenu(int componentId);

private:
  engine::Sprite& spriteOf(const CityBuilding& building) const;
  const CityBuilding* buildingAt(engine::Vec2 point) const;
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded();
  void settle(const CityBuilding& building) const;
  void fire(const CityBuilding& building) const;

  engine::Layout& _layout;
  CityScroller _scroller;
  const CityBuilding* _held = nullptr;
  bool _isDragging = false;
  float _touchX = 0;
  float _lastStep = 0;
};

}  // namespace client
