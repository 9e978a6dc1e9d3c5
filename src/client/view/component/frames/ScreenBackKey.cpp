#include "client/view/component/frames/ScreenBackKey.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/guide/Guide.h"
#include "client/view/component/popup/PopupBackKey.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

namespace client {

bool isGuideStepShowing() {
  const auto* layer = dynamic_cast<const engine::Node*>(Guide::Instance().getGuideLayer());
  return layer && layer->isVisible();
}

void listenToBackKeyAsBack(engine::Node& screen, std::function<void()> back) {
  engine::listenToBackKey(screen, [back = std::move(back)] {
    if (navigator().isOn(ControllerType::BATTLE_CONTROLLER) || isGuideStepShowing()) return;
    // What is open over the screen closes first, as the city's popups do; it would stay over the next one.
    if (!closeTopPopupByBackKey()) back();
  });
}

void goBackFromScreen() {
  _playSnd(SFX_CLICK_BACK);
  navigator().goBack();
}

}  // namespace client
