/*
 * Lets the back key run a screen's back action only outside a battle and with no guide layer
 * visible. Both are asked at each press, not when the listener is added.
 */
#include "client/view/component/frames/ScreenBackKey.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/guide/Guide.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

namespace client {

bool isGuideStepShowing() {
  // No layer, or one that is not an engine::Node, gives null and counts as not showing.
  const auto* layer = dynamic_cast<const engine::Node*>(Guide::Instance().getGuideLayer());
  return layer && layer->isVisible();
}

void listenToBackKeyAsBack(engine::Node& screen, std::function<void()> back) {
  engine::listenToBackKey(screen, [back = std::move(back)] {
    if (!navigator().isOn(ControllerType::BATTLE_CONTROLLER) && !isGuideStepShowing()) back();
  });
}

void goBackFromScreen() {
  _playSnd(SFX_CLICK_BACK);
  navigator().goBack();
}

}  // namespace client
