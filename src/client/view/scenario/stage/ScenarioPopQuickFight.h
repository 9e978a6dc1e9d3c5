#pragma once

#include <vector>

#include "client/model/scenario/ScenarioListener.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/scenario/SweepPopupHost.h"

namespace client {

// Sweeps one normal stage, or the elite track of a chapter.
class ScenarioPopQuickFight : public ModalPopup, public SweepListener {
public:
  ScenarioPopQuickFight(std::vector<StagePtr> stages, base::Weak<SweepPopupHost> host);

  void onhookOnceResult(const proto::ClientSync& sync) override;
  void reset() override;
};

}  // namespace client
