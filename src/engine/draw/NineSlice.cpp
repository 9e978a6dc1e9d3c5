/*
 * Draws a picture as a grid of three by three parts, cutting the picture and the node with the
 * same borders, so that corners keep their size while the edges and the middle tile. At the
 * picture's own size it is drawn whole.
 */
#include "engine/draw/NineSlice.h"

#include <array>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

// The four cuts along one side. Borders that do not fit shrink together.
std::array<float, 4> cuts(float length, float first, float last) {
  // Borders of 8 and 12 along 10 points halve to 4 and 6, giving cuts 0, 4, 4, 10 and an empty
  // middle.
  const float squeeze = first + last > length ? length / (first + last) : 1;
  return {0, first * squeeze, length - last * squeeze, length};
}

Insets thirdsOf(Size size) {
  const float across = std::floor(size.width / 3), down = std::floor(size.height / 3);
  return {across, down, across, down};
}

}  // namespace

NineSlice::NineSlice(SpriteFrame frame, Size size) : Node(size) {
  setAnchor(anchor::kCenter);
  setFrame(std::move(frame));
}

void NineSlice::setFrame(SpriteFrame frame) {
  _frame = std::move(frame);
  changed();
  if (size() == Size()) setSize(_frame.size());
}

void NineSlice::draw(Canvas& canvas) const {
  if (!_frame || size().isEmpty()) return;
  if (size() == _frame.size()) return canvas.draw(_frame, localBounds(), {.gray = _gray});

  const Insets in = _insets.value_or(thirdsOf(_frame.size()));
  const auto fromX = cuts(_frame.rect.width, in.left, in.right),
             fromY = cuts(_frame.rect.height, in.top, in.bottom);
  const auto toX = cuts(size().width, in.left, in.right), toY = cuts(size().height, in.top, in.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                        fromY[row + 1] - fromY[row]};
      // Cuts count down from the top but the node's y grows upwards: at height 90, a first row of
      // 30 starts at y 60.
      const Rect target{toX[column], size().height - toY[row + 1], toX[column + 1] - toX[column],
                        toY[row + 1] - toY[row]};
      canvas.draw(_frame.part(source), target, {.gray = _gray, .tiled = true});
    }
  }
}

}  // namespace engine
