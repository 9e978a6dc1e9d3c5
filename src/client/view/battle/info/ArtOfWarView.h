#pragma once

#include <array>

#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class ScrollView;
struct Touch;
}  // namespace engine

namespace client {

// Four pages of battle rules, turned by a swipe or by their dots. A tap closes them.
class ArtOfWarView : public BaseView {
public:
  static constexpr int kPages = 4;

  ArtOfWarView();

  int page() const { return _page; }

  base::Signal<> closed;

private:
  static void fillList(engine::ScrollView& list, int type);

  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  void turnTo(int page);
  void selectDot();

  engine::Node* _pages = nullptr;
  std::array<engine::Button*, kPages> _dots{};
  int _page = 0;
  bool _isDragging = false;
  bool _isSliding = false;
};

}  // namespace client
