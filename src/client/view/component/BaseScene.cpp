/*
 * Swaps the scene's one view inside a container node and tidies up when the scene exits. On exit
 * it also sets the local notices and drops the frame sheets that were marked for it.
 */
#include "client/view/component/BaseScene.h"

#include "base/Log.h"
#include "client/config/GameInitConfig.h"
#include "client/model/hub/GameData.h"
#include "engine/render/FrameCache.h"

namespace client {

BaseScene::BaseScene(std::string name) {
  setName(std::move(name));
  entered.connect(this, [this] { base::log::info("Scene {} enters", this->name()); });
  exited.connect(this, &BaseScene::leaveStage);
}

void BaseScene::replaceView(const engine::NodePtr& view) {
  _viewContainer->removeAllChildren();
  _view = view.get();
  if (!view) return;
  _viewContainer->addChild(view);
  base::log::debug("replaced view");
}

void BaseScene::leaveStage() {
  base::log::info("Scene {} exits", name());
  gameData().localNotices().setNotifice();
  auto& frames = engine::FrameCache::Instance();
  // The exchange leaves the list empty, so a second exit does not remove the same sheets again.
  for (const auto& sheet : std::exchange(_autoCleanupImages, {})) frames.removeSheet(sheet);
  if (settings().DEBUG_MEM) frames.removeUnused();
}

}  // namespace client
