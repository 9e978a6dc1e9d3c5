/*
 * Draws one level gift with its rewards and claim button. The constructor settles the button from
 * the levels and the claimed flag, then hands the rewards to showBonusInfo(), which puts them in a
 * sideways table. Taps on a reward may open a tip; a tap on the button goes to the list with the
 * row's index, which setListIndex() must have set by then.
 */
#include "client/view/activity/ActivityLevelupListItem.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kClaimedFace[] = "#bn_act_yilingqu.png";
constexpr char kOutOfReachFace[] = "#bn_act_lingqu2.png";
constexpr int kRewardsInWidth = 3;
constexpr int kGuideFirstClaim = 116201;
constexpr float kIconScale = 0.9f;

bool hasTip(const Reward& reward) { return reward.type == kRewardItem || reward.type == kRewardCard; }

}  // namespace

ActivityLevelupListItem::ActivityLevelupListItem(int giftLevel, int playerLevel, bool hasFetched,
                                                 RewardList rewards)
    : BaseView("levelGiftRow") {
  LayoutBinding binding(*this, "ActivityLevelupListItemCCB");
  Label* title = nullptr;
  Node* unusedBackground = nullptr;
  // Both background outlets share one local, as nothing here reads them.
  binding.outlet("label_name", title)
      .outlet("node_container", _rewardArea)
      .outlet("bn_fetch", _fetch)
      .outlet("sprite9_sel", unusedBackground)
      .outlet("sprite9_nor", unusedBackground)
      .on("fetchCallback", [this] { onFetch(); });
  addChild(Layouts::Instance().load("ActivityLevelupListItem.ccbi", binding.requireEveryOutlet()));
  setSize(kSize);
  title->setText(_tr("level_gift%{lv}", {{"lv", giftLevel}}));

  // The claimed test comes first, so a claimed gift keeps its own face whatever the player's
  // level. Otherwise a gift of level 20 is greyed for a player at 19, and at 20 the button stays
  // as the layout made it.
  if (hasFetched) {
    _fetch->setPicture(Button::Face::Disabled, SpriteFrame(kClaimedFace));
    _fetch->setText("");
    _fetch->setEnabled(false);
  } else if (playerLevel < giftLevel) {
    _fetch->setPicture(Button::Face::Disabled, SpriteFrame(kOutOfReachFace));
    _fetch->setText("");
    _fetch->setEnabled(false);
  }

  showBonusInfo(std::move(rewards));
}

// Three rewards to the strip's width; more scroll.
void ActivityLevelupListItem::showBonusInfo(RewardList rewards) {
  // The rewards are kept in the member because the table's callbacks read them long after this
  // call. An area 450 wide gives cells of 150.
  _rewards = std::move(rewards);
  _rewardArea->removeAllChildren();
  const Size area = _rewardArea->size();
  auto* table = _rewardArea->add<TableView>(area, Direction::Horizontal);
  table->setName("levelGiftRewards");
  table->setSource(this, {.count = [this] { return static_cast<int>(_rewards.size()); },
                          .cellSize = {area.width / kRewardsInWidth, area.height},
                          .fill = [this](TableCell& cell, int i) { fillReward(cell, i); }});
  table->cellTouched.connect(this, [this](TableCell& cell) { showTip(cell); });
}

void ActivityLevelupListItem::fillReward(TableCell& cell, int index) {
  const Reward& reward = _rewards.at(index);
  // The table may hand over a cell that still holds another reward's icon.
  cell.removeAllChildren();
  auto* icon = cell.add<DropItemView>(reward.configId, reward.count, reward.type);
  icon->setPosition(cell.size().center());
  icon->setScale(kIconScale);
}

// The bubble stands on the middle of the cell's top edge.
void ActivityLevelupListItem::showTip(const TableCell& cell) {
  const Reward& reward = _rewards.at(cell.index());
  // Without a touch test set, tips are open everywhere; the check also avoids calling an empty
  // std::function, which would throw.
  if (!hasTip(reward) || (_isInList && !_isInList())) return;
  TipsInfo::showTip(&cell, reward.configId, {.offset = Vec2(cell.size().width / 2, cell.size().height)});
}

// Each row registers its button under an id of its own: index 0 takes 116201, index 2 takes
// 116203. Changing the order of the rows therefore moves the guide's targets.
void ActivityLevelupListItem::setListIndex(int index) {
  _index = index;
  _registNewBirdComponent(kGuideFirstClaim + index, _fetch);
}

bool ActivityLevelupListItem::canClaim() const { return _fetch->isEnabled(); }

void ActivityLevelupListItem::onFetch() {
  _playSnd(SFX_CLICK);
  if (LevelupListDelegate* list = getDelegate()) list->fetchCallback(_index);
  _executeNewBird();
}

}  // namespace client
