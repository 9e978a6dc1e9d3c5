/*
 * Adds a text popup to the running scene whose confirm button quits, with a tag by which the next
 * call removes it.
 */
#include "client/view/component/popup/QuitQuestion.h"

#include "client/framework/Localization.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr int kTag = 123321;
// One below the session popups' -999998, so that it gets a touch before they do.
constexpr int kPriority = -999999;

}  // namespace

void showQuitQuestion() {
  SceneWithTopBottom& scene = runningScene();
  scene.removeChildByTag(kTag);
  const auto question =
      PopupView::createTextPopup(_tr("confirm_quit"), {&scene, [] { engine::Director::Instance().quit(); }});
  question->setTouchPriority(kPriority);
  scene.addChild(question, scene_z::kQuitQuestion, kTag);
}

}  // namespace client
