#pragma once

#include "base/Files.h"
#include "base/Random.h"
#include "engine/app/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/base/Folders.h"
#include "support/driver/Driver.h"

namespace support {

// A driver with an engine of its own, the packed content and an empty scene.
class Stage : public Driver {
public:
  explicit Stage(engine::Size window = engine::Engine::kDesignSize) : _engine(window) {
    _files.addSearchPath("img");
    engine::Director::Instance().replaceScene(engine::make<engine::Scene>());
  }

  engine::Scene& scene() const { return *engine::Director::Instance().runningScene(); }

private:
  base::Files _files{contentFolder()};
  base::Random _random{1};
  engine::Engine _engine;
};

}  // namespace support
