#include "client/view/guide/GuidePopup.h"

#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/guide/GuideStep.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;

GuidePopup::GuidePopup(const GuideStep& step)
    : GuideStepLayer("GuidePopup"), _closeType(CloseType{step.getPopCloseType()}) {
  engine::LayoutBinding binding(*this);
  binding.on("confirmCallback", this, &GuidePopup::confirmCallback);
  Layout& layout =
      *addChild(engine::Layouts::Instance().load("GuidePopup.ccbi", binding.requireEveryOutlet()));
  layout.get<Label>("label_title").setText(step.getPopTitle());
  layout.get<Label>("label_content").setText(step.getPopContent());
  if (step.getPopIcon() > 0) _res(step.getPopIcon()).showIn(layout.get("nodeIcon"));
}

// On the way home it stays the guide's layer, unseen, until the next step replaces it, so that the home
// screen holds back its own popups for that step. At home the guide runs at once: when that shows nothing,
// an unseen layer would only keep the bottom menu locked and the city still.
void GuidePopup::confirmCallback() {
  setVisible(false);
  if (_closeType == CloseType::Close) {
    Guide::Instance().removeGuideLayer();
    reportDismissal();
  } else if (_closeType == CloseType::GoHome) {
    if (!navigator().isOn(ControllerType::HOME_CONTROLLER)) {
      navigator().go(route::Home{});
      return;
    }
    reportDismissal();
    if (Guide::Instance().getGuideLayer() == this) Guide::Instance().removeGuideLayer();
  }
}

}  // namespace client
