#pragma once

#include "base/Weak.h"
#include "client/model/scenario/ScenarioChapter.h"
#include "engine/scene/Node.h"

namespace engine {
class BitmapLabel;
}

namespace client {

// The chest on the map that counts a chapter's stars.
class StarBox : public engine::Node {
public:
  explicit StarBox(base::Callback<void()> onTap);

  void setStars(ScenarioChapter::Stars stars);
  ScenarioChapter::Stars getStars() const { return _stars; }
  // It shakes and glitters while an award waits.
  void setAwardWaiting(bool isWaiting);

private:
  ScenarioChapter::Stars _stars;
  engine::BitmapLabel* _label = nullptr;
  engine::Node* _chest = nullptr;
  engine::Node* _glowPlace = nullptr;
};

}  // namespace client
