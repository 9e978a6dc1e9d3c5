#include "client/view/arena/ArenaHallTab.h"

#include "client/view/arena/ArenaPreview.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

ArenaHallTab::ArenaHallTab(ActMenu menu) : ActivityTab(menu, "ArenaHallTab") {
  setSize(runningScene().size());
  // Not the model's registered screen: it follows the arena's broadcasts alone.
  add<ArenaPreview>();
}

}  // namespace client
