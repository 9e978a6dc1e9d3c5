#pragma once

#include "base/Weak.h"
#include "engine/draw/ColorLayer.h"

namespace client {

struct MaskOptions {
  engine::Color color = engine::colors::kBlack;
  int opacity = 100;
  int priority = -129;
  engine::NodePtr item;  // A child to carry.
};

// Covers the screen and swallows every touch at its priority.
class Mask : public engine::ColorLayer {
public:
  // Names a mask that may be gone already.
  class Handle {
  public:
    Handle(Mask* mask = nullptr) : _mask(mask) {}

    bool isShown() const { return _mask && _mask->parent(); }
    void hide();
    void remove();

  private:
    base::Weak<Mask> _mask;
  };

  explicit Mask(const MaskOptions& options = {});

  // Puts a new mask above everything in the running scene.
  static Handle show(const MaskOptions& options = {});
};

}  // namespace client
