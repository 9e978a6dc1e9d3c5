#pragma once

#include "base/Weak.h"
#include "engine/scene/Scene.h"

namespace client {

// A scene that shows one screen view at a time.
class BaseScene : public engine::Scene {
public:
  explicit BaseScene(std::string name);

  // Removes the previous view. Without a new one the container stays empty.
  void replaceView(const engine::NodePtr& view);
  engine::Node* getCurrentView() const { return _view.get(); }

  // The sheet's frames are dropped when the scene exits.
  void markAutoCleanupImage(std::string sheet) { _autoCleanupImages.push_back(std::move(sheet)); }

protected:
  const engine::Node* viewContainer() const { return _viewContainer; }

private:
  void leaveStage();

  engine::Node* _viewContainer = add();
  base::Weak<engine::Node> _view;
  std::vector<std::string> _autoCleanupImages;
};

}  // namespace client
