/*
 * Turns the models' requests into things on screen, so that the models need no view code of their
 * own. Short messages go to Toast, while popups go into the running scene's overlay container, or
 * straight into the scene when a question names its own layer. The rest is passed on to the scene,
 * the guide or the sound manager. No state is kept here: each call that needs the scene looks it
 * up anew.
 */
#include "client/view/component/scene/ScenePrompts.h"

#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/popup/RewardPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/toast/Toast.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

Vec2 positionOf(Prompts::Place place) {
  constexpr Vec2 kLow{0.5, 0.4};
  constexpr float kBottomY = 200;
  if (place == Prompts::Place::Low) return screenSize().at(kLow);
  if (place == Prompts::Place::Bottom) return {screenCenter().x, kBottomY};
  return screenCenter();
}

}  // namespace

// The lift is added to the chosen place: Bottom with raisedBy 50 gives a y of 200 + 50 = 250.
void ScenePrompts::toast(const std::string& text, Place place, float raisedBy) {
  Toast::showText(text, positionOf(place) + Vec2(0, raisedBy));
}

void ScenePrompts::alert(const std::string& text, base::Callback<void()> onConfirm) {
  runningScene().addChildView(PopupView::createTextPopup(text, std::move(onConfirm), true));
}

void ScenePrompts::ask(Question question) {
  // The close button is shown only when the question brings its own picture for the decline
  // button.
  const auto popup =
      PopupView::createTextPopupWithPath({.text = question.text,
                                          .leftCallBack = question.onConfirm,
                                          .rightCallBack = question.onDecline,
                                          .leftNorBtn = question.confirmNormalFrame,
                                          .leftSelBtn = question.confirmPressedFrame,
                                          .rightNorBtn = question.declineNormalFrame,
                                          .rightSelBtn = question.declinePressedFrame,
                                          .btnCloseVisible = !question.declineNormalFrame.empty()});
  // Zero means no layer of its own: the popup joins the overlays, and closeOverlays() takes it
  // away with them. With another value it is a child of the scene itself, which closeOverlays()
  // does not touch.
  if (question.sceneZ == 0) {
    runningScene().addChildView(popup);
  } else {
    runningScene().addChild(popup, question.sceneZ);
  }
}

void ScenePrompts::offerSpirit() { Common::CommonFastBuySpirit(); }

void ScenePrompts::floatGain(const GainedItem& gain, float offsetY, double delay) {
  Toast::showIconNumWithDelay(Toast::IconNum::of(gain, screenCenter() + Vec2(0, offsetY)), delay);
}

void ScenePrompts::showRewards(const std::vector<GainedItem>& gains) {
  runningScene().addChildView(PopupView::createRewardPopup(gains));
}

void ScenePrompts::showCriticalBadge() {
  Sprite* badge = runningScene().addChild(make<Sprite>("common/icon_baoji.png"), scene_z::kBars);
  badge->setAnchor({0.5, 0.2});
  badge->setPosition(screenCenter() + Vec2(0, 100));
  badge->setScale(0.2f);
  // For half a second the badge grows from 0.2 to 2 and rises 80, then it sinks 100 in two seconds
  // while it fades within the first 1.6. It ends 80 above the centre and removes itself after 2.5
  // seconds in all.
  const Action popUp = easeElasticOut(spawn(scaleTo(0.5, 2), moveBy(0.5, {0, 80})), 0.6);
  const Action sink = spawn(moveBy(2, {0, -100}), fadeOut(1.6));
  badge->run(sequence(popUp, sink, removeSelf()));
}

void ScenePrompts::runGuideStep() { _executeNewBird(); }

void ScenePrompts::floatNumber(const FloatingNumber& number) {
  Toast::showIconNum({.text = number.text,
                      .icon = number.picture,
                      .position = screenCenter() + Vec2(number.offsetX, 0),
                      .font = number.font});
}

void ScenePrompts::updateBottomTip(int entry) { runningScene().getBottomBlock().updateBottomTip(entry); }

void ScenePrompts::showSpinner() { runningScene().showSpinner(); }

void ScenePrompts::hideSpinner() { runningScene().hideSpinner(); }

void ScenePrompts::closeOverlays() { runningScene().getDisplayContainer().removeAllChildren(); }

int ScenePrompts::playSound(const std::string& file) { return _playSnd(file); }

void ScenePrompts::stopSound(int id) { SoundManager::Instance().stopEffect(id); }

}  // namespace client
