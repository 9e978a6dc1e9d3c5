/*
 * Fills one reusable row of the achievement list from the entry it was last given, and turns taps
 * on its two buttons into a claim or a jump. The owning screen sets entry and index, then calls
 * updateInfos, which redraws everything that depends on the entry. Both buttons share a one-shot
 * permission kept on the screen, so a tap acts only after the list has armed it. A claim is shown
 * as done at once and passed to the screen, which later redraws the row if the claim fails.
 */
#include "client/view/achievement/AchievementListCellView.h"

#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/hub/GameData.h"
#include "client/view/achievement/AchievementView.h"
#include "client/view/component/controls/RewardStrip.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr Color kFinished{32, 143, 0};
constexpr Color kUnfinished{201, 1, 1};
constexpr float kIconSide = 95;
constexpr int kClaimGuide = 120001;
constexpr int kCardSoulDrop = 20;
// The list takes its touches first.
constexpr int kButtonPriority = AchievementView::kListPriority + 1;

}  // namespace

AchievementListCellView::AchievementListCellView(AchievementView* screen)
    : BaseView("AchievementListCellView") {
  setDelegate(screen);
  LayoutBinding binding(*this, "AchievementListViewCCB");
  binding.outlet("bn_reward", _reward)
      .outlet("bn_goto", _goto)
      .outlet("yiwancheng", _stamp)
      .on("rewardCallBack", this, &AchievementListCellView::rewardCallBack)
      .on("gotoCallback", this, &AchievementListCellView::gotoCallback);
  _layout = addChild(Layouts::Instance().load("AchievementListCellView.ccbi", binding));
  setSize(_layout->size());
  setTouchPriorityWithin(*_layout, kButtonPriority);
  _layout->get<Label>("label_preProgress").setText(_tr("ach_progress"));
}

void AchievementListCellView::onEnter() {
  BaseView::onEnter();
  if (_index != 0) return;
  _registNewBirdComponent(kClaimGuide, _reward);
  _executeNewBird();
}

void AchievementListCellView::updateInfos() {
  if (!_entry) return;
  setName(fmt::format("achievement_{}", _entry->getAchievementId()));
  _layout->get<Label>("label_title").setText(_entry->getName());
  _layout->get<Label>("label_desc").setText(_entry->getDesc());
  auto& progress = _layout->get<Label>("label_progress");
  const int64_t target = _entry->getAchTotalProgress();
  // A row can be redrawn while the stamp's pop is still running, which would leave it stretched,
  // so the action is stopped and the scale reset.
  _stamp->stopAllActions();
  _stamp->setScale(1);
  if (_entry->getIsFinish()) {
    _reward->setVisible(!_entry->getIsAwarded());
    _stamp->setVisible(_entry->getIsAwarded());
    _goto->setVisible(false);
    // A finished entry shows the target on both sides, whatever its counter says: progress 12 of
    // 10 reads 10/10, while an unfinished 3 reads 3/10.
    progress.setText(fmt::format("{}/{}", target, target));
    progress.setColor(kFinished);
  } else {
    _reward->setVisible(false);
    _stamp->setVisible(false);
    _goto->setVisible(true);
    progress.setText(fmt::format("{}/{}", _entry->getAchProgress(), target));
    progress.setColor(kUnfinished);
  }
  _layout->get("vipNote").setVisible(false);
  showBonusList(_entry->getBonus());
}

void AchievementListCellView::showBonusList(const std::vector<Reward>& rewards) {
  Node& holder = _layout->get("node_bonus");
  const float cell = holder.size().height;
  // A card soul's tooltip is that of the soul's own resource row, whatever the triple names.
  std::vector<Reward> shown = rewards;
  // The change is made on the copy, because the list passed in belongs to the entry and must keep
  // its own ids.
  for (Reward& reward : shown) {
    if (reward.type == kCardSoulDrop) reward.configId = kCardSoulDrop;
  }
  RewardStrip::showIn(holder, shown, kButtonPriority, {.width = cell, .iconScale = cell / kIconSide});
  // The quotient is cut to whole cells. A holder 300 wide and 95 high fits 3, so a fourth reward
  // brings up the arrows.
  const bool overflows = std::ssize(rewards) > static_cast<int>(holder.size().width / cell);
  _layout->get("arrowLeft").setVisible(overflows);
  _layout->get("arrowRight").setVisible(overflows);
}

// Uses up the permission as it checks it, so callers must test their other conditions first or a
// refused tap would still spend it.
bool AchievementListCellView::takeValidTap() const {
  AchievementView* screen = getDelegate();
  if (!screen || !screen->getIsValidTouch()) return false;
  screen->setIsValidTouch(false);
  return true;
}

void AchievementListCellView::rewardCallBack() {
  if (!_entry || !takeValidTap()) return;
  _reward->setVisible(false);
  _stamp->setVisible(true);
  // The stamp stretches to 1.2 by 0.9 in 0.1 seconds, then settles at its normal size in 0.05,
  // without waiting for the server.
  _stamp->run(sequence(scaleTo(0.1, 1.2f, 0.9f), scaleTo(0.05, 1, 1)));
  if (AchievementView* screen = getDelegate()) screen->fetchBonusReq(_index, _entry->getAchievementId());
}

void AchievementListCellView::gotoCallback() {
  if (!_entry || !_goto->isVisible() || !takeValidTap()) return;
  const auto jump = _entry->getJumpTypeVal();
  gameData().gotoViewByJumpType(jump.type, jump.value);
}

}  // namespace client
