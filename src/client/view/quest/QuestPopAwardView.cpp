/*
 * Shows a completed task's award in a modal popup and asks the quest model for it when the button
 * is tapped. The constructor builds the flourish first and the board over it, then fills in the
 * texts and, if there are any, the item rewards. While the popup is on stage it hides the guide
 * layer and turns off its touches; leaving the stage undoes both. The presenter at the end is how
 * the task model opens the popup and gets a weak handle to dismiss it.
 */
#include "client/view/quest/QuestPopAwardView.h"

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/guide/Guide.h"
#include "client/model/quest/Quest.h"
#include "client/view/quest/QuestAwardDetailView.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBarrierPriority = -128;
// Given to the claim button and the rewards table, which have to answer while the popup's barrier
// is up.
constexpr int kAbovePriority = -1000;
constexpr double kRaysTurnSeconds = 2.7;
constexpr float kRaysScale = 1.5f;
constexpr int kRaysOpacity = 150;
constexpr double kGuideLookSeconds = 0.1;
constexpr int kRays = 3022057, kSparkles = 6010020;

// Does nothing when there is no guide layer or when it isn't a node, so it can be called at any
// time.
void setGuideShown(bool shown) {
  if (auto* layer = dynamic_cast<Node*>(Guide::Instance().getGuideLayer())) layer->setVisible(shown);
}

}  // namespace

QuestPopAwardView::QuestPopAwardView(std::shared_ptr<const Task> task)
    : ModalPopup("QuestPopAwardView", kBarrierPriority), _task(std::move(task)) {
  // The flourish lies on the shade, under the board.
  Timelines* timelines = nullptr;
  LayoutBinding flourish(*this, "TaskCompleteCCB");
  flourish.outlet("mAnimationManager", timelines).on("playend", [] {});
  content().addChild(Layouts::Instance().load("anim_MissionComplete.ccbi", flourish.requireEveryOutlet()));

  Label *name = nullptr, *requirement = nullptr, *coin = nullptr, *exp = nullptr, *money = nullptr,
        *bonus = nullptr;
  Node *drops = nullptr, *baseAward = nullptr, *moneyAward = nullptr, *container = nullptr;
  Button* claim = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("labelName", name)
      .outlet("labelRequirement", requirement)
      .outlet("labelCoin", coin)
      .outlet("labelExp", exp)
      .outlet("labelMoney", money)
      .outlet("label_taskBonus", bonus)
      .outlet("nodeDrops", drops)
      .outlet("nodeBaseAward", baseAward)
      .outlet("nodeMoneyAward", moneyAward)
      .outlet("nodeContainer", container)
      .outlet("btnGetAward", claim)
      .on("onGetAwardHandler", this, &QuestPopAwardView::onGetAwardHandler);
  loadLayout(binding, "board");

  bonus->setText(_tr("task_bonus"));
  name->setText(taskTitleOf(*_task));
  requirement->setText(_tr("task_condition") + _task->getDesciption());
  coin->setText(coinTextOf(*_task));
  exp->setText(expTextOf(*_task));
  money->setText(moneyTextOf(*_task));
  moneyAward->setVisible(_task->getMoney() != 0);

  // An effect may yield no node, so the rays are scaled and turned only if there is one. A full
  // turn of 360 degrees ends where it began, which lets it repeat without a jump.
  if (Node* rays = _res(kRays).showIn(*container, {}, -1)) {
    rays->setScale(kRaysScale);
    rays->setOpacity(kRaysOpacity);
    rays->run(repeatForever(rotateBy(kRaysTurnSeconds, 360)));
  }
  _res(kSparkles).showIn(*container, {}, 1);

  _buttonY = claim->position().y;
  // Item rewards take up room on the board, so the button moves down by 100: from y 160 it would
  // go to 60. Without items it stays where the layout put it.
  if (!_task->getDropItemDatas().empty()) {
    drops->add<QuestAwardDetailView>(drops->size(), _task, false, kAbovePriority);
    claim->setPositionY(_buttonY - kDropsShift);
  }
  claim->setTouchPriority(kAbovePriority);
}

// The popup stays open here; it is closed through dismiss().
void QuestPopAwardView::onGetAwardHandler() { Quest::Instance().askForTaskAward(*_task); }

void QuestPopAwardView::onEnter() {
  ModalPopup::onEnter();
  Guide::Instance().setGuideLayerTouchEnabled(false);
  // The guide layer may not exist yet. If so, a timer looks for it every 0.1 seconds until it
  // appears and hideGuide() stops the timer.
  if (Guide::Instance().getGuideLayer()) return hideGuide();
  _guideWatch = schedule(kGuideLookSeconds, [this] {
    if (Guide::Instance().getGuideLayer()) hideGuide();
  });
}

void QuestPopAwardView::hideGuide() {
  _guideWatch.cancel();
  setGuideShown(false);
}

void QuestPopAwardView::onExit() {
  // Stopped before the guide is shown again, or a late look could hide it after the popup has
  // left.
  _guideWatch.cancel();
  Guide::Instance().setGuideLayerTouchEnabled(true);
  setGuideShown(true);
  ModalPopup::onExit();
}

QuestAwardPresenter& QuestAwardPresenter::Instance() {
  static QuestAwardPresenter presenter;
  return presenter;
}

base::Weak<MainTaskAwardPopup> QuestAwardPresenter::showMainTaskAward(std::shared_ptr<const Task> task) {
  return &ModalPopup::open<QuestPopAwardView>(std::move(task));
}

}  // namespace client
