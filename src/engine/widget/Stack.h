#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Lines up its visible children, left to right or top to bottom, and takes their size. It follows their
// changes by the next frame.
class Stack : public Node {
public:
  enum class Kind { Row, Column };

  // `across` places each child on the other axis: from 0, bottom or left, to 1, top or right.
  explicit Stack(Kind kind, float gap = 0, float across = 0.5f) : _kind(kind), _gap(gap), _across(across) {}

  // For code that needs the places at once.
  void arrange();

protected:
  void onEnter() override;

private:
  Kind _kind;
  float _gap;
  float _across;
  Timer _ticker;
};

}  // namespace engine
