#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace client {

// Slides the city's two layers sideways, the far one at a quarter of the pace, and lets them glide out.
class CityScroller : public base::Owner {
public:
  explicit CityScroller(engine::Layout& layout);

  // The place outlives the visit, in `Home`.
  void restorePlace();
  void savePlace() const;
  // Takes the layers' places in the layout for the saved ones.
  void forgetPlace();

  void moveBy(float step);
  // To a point of the near layer.
  void centreOn(float x) { setBgImgPosition(_orgFgPosX - x); }
  // Goes on by this step each frame, ever more slowly.
  void glide(float step);
  void stopGlide() { _glide.cancel(); }

private:
  void setBgImgPosition(float x);
  void glideOn();

  engine::Node& _foreground;
  engine::Node& _background;
  const float _orgFgPosX;
  const float _orgBgPosX;
  float _offsetMinX;
  float _offsetMaxX;
  float _preBgPosX;  // Where the two layers would stand level.
  float _glideStep = 0;
  engine::Timer _glide;
};

}  // namespace client
