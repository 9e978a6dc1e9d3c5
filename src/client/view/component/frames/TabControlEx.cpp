/*
 * Fits a background, two arrows and the strip of tabs between them into the requested size. The
 * table is built in loadTable, with cells as high as the strip.
 */
#include "client/view/component/frames/TabControlEx.h"

#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

constexpr float kArrowMargin = 4;
constexpr float kRim = 2;

}  // namespace

TabControlEx::TabControlEx(Size size, float cellWidth, int touchPriority)
    : TabMenu("TabControlEx"), _cellWidth(cellWidth), _touchPriority(touchPriority) {
  engine::LayoutBinding binding(*this);
  loadLayout(binding.outlet("sprite9_bg", _background));
  setSize(size);
  _background->setSize(size);

  const float arrowRoom = _spriteLeft->size().width + 2 * kArrowMargin;
  _spriteLeft->setPosition(arrowRoom / 2, size.height / 2);
  _spriteRight->setPosition(size.width - arrowRoom / 2, size.height / 2);
  _menuContainer->setPosition(arrowRoom, kRim);
  // At the default 630 by 74, arrows that take 32 each leave a strip of 566 by 70.
  _menuContainer->setSize({size.width - 2 * arrowRoom, size.height - 2 * kRim});
}

void TabControlEx::loadTable() { buildTable({_cellWidth, _menuContainer->size().height}, _touchPriority); }

float TabControlEx::raiseOf(Size picture) const {
  // Half of the spare height: 7 for a picture of 56 in a strip of 70, and 0 for one taller than
  // the strip.
  return std::max(_menuContainer->size().height - picture.height, 0.f) / 2;
}

}  // namespace client
