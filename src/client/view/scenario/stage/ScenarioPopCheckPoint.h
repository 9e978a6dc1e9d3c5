#pragma once

#include <optional>

#include "client/model/scenario/StageCheckPoint.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/scenario/StagePopupHost.h"

namespace client {

// Shows a check point's stages, and leads to the fight or the sweep.
class ScenarioPopCheckPoint : public ModalPopup {
public:
  ScenarioPopCheckPoint(CheckPointPtr checkPoint, base::Weak<StagePopupHost> host);

  // Without a difficulty the popup's own choice stands.
  void selectDifficultyType(std::optional<int> difficulty);
};

}  // namespace client
