#pragma once

#include "client/model/scenario/StageConfig.h"
#include "engine/scene/Node.h"

namespace client {

// The clouds, lightning, rain or snow over a chapter's map.
class MapWeather : public engine::Node {
public:
  // The same weather goes on undisturbed; an unknown one is a clear sky.
  void show(StageConfig::ChapterEffect effect);

private:
  std::optional<StageConfig::ChapterEffect> _lastEffectType;
};

}  // namespace client
