#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace client {

// The red dot that marks something new or claimable, drawn about its origin.
class TipPic : public engine::Node {
public:
  static constexpr char kDefaultFrame[] = "#common_tipImg.png";

  explicit TipPic(const std::string& frameName = kDefaultFrame, bool isAnimation = false);

  // The still dot's two hops and a rest, for ever.
  static engine::Action bob();

  bool getIsAnimation() const { return _isAnimation; }
  void setIsAnimation(bool isAnimation) { _isAnimation = isAnimation; }

private:
  bool _isAnimation;
};

}  // namespace client
