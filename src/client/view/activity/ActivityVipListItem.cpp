/*
 * Builds one day's row of gifts from a VipGift that the row keeps for itself. The constructor
 * settles the name, the claim button and the reward strip, and nothing here changes them later, so
 * a new state needs a new row. Claims and tips both go through the delegate: the row reports the
 * day, and asks leave before it shows a tip.
 */
#include "client/view/activity/ActivityVipListItem.h"

#include <algorithm>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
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
constexpr int kCellsInStrip = 4;
constexpr int kNamedDays = 7;
constexpr float kIconScale = 0.85f;
constexpr float kTipLift = 10;

}  // namespace

ActivityVipListItem::ActivityVipListItem(welfare::VipGift gift)
    : BaseView("vipGiftRow"), _gift(std::move(gift)) {
  LayoutBinding binding(*this, "ActivityVipListItemCCB");
  Label* name = nullptr;
  binding.outlet("label_desc", name)
      .outlet("node_list", _rewardArea)
      .outlet("bn_fetch", _fetch)
      .on("fetchCallback", [this] {
        _playSnd(SFX_CLICK);
        // The delegate is looked up at the click, since the list sets it after the row is built.
        if (VipListDelegate* list = getDelegate()) list->fetchVipBonus(_gift.dayIndex);
      });
  // This load fills the outlets; name, _rewardArea and _fetch are null above it.
  addChild(Layouts::Instance().load("ActivityVipListItem.ccbi", binding.requireEveryOutlet()));
  setSize(kSize);
  if (_gift.dayIndex >= 1 && _gift.dayIndex <= kNamedDays)
    name->setText(_tr("day_" + std::to_string(_gift.dayIndex)));

  _fetch->setEnabled(_gift.canFetched);
  // Only the disabled face changes, so the claimed picture shows while canFetched is false.
  if (_gift.hasFetched) {
    _fetch->setPicture(Button::Face::Disabled, SpriteFrame(kClaimedFace));
    _fetch->setText("");
  }

  // A strip of a quarter of its width a reward, narrowed when there are fewer than four.
  const Size full = _rewardArea->size();
  const float cellWidth = full.width / kCellsInStrip;
  // With a width of 400 a cell is 100: two rewards give a strip of 200, six give 400 and scroll.
  // No rewards still leave one cell's width.
  const Size area{cellWidth * std::clamp(rewardCells(), 1, kCellsInStrip), full.height};
  _rewardArea->setSize(area);
  auto* table = _rewardArea->add<TableView>(area, Direction::Horizontal);
  table->setName("vipGiftRewards");
  table->setSource(this, {.count = [this] { return static_cast<int>(_gift.bonus.size()); },
                          .cellSize = {cellWidth, area.height},
                          .fill =
                              [this](TableCell& cell, int i) {
                                const Reward& reward = _gift.bonus.at(i);
                                // Clears what an earlier fill left, so that icons do not pile up
                                // in a cell.
                                cell.removeAllChildren();
                                auto* icon =
                                    cell.add<DropItemView>(reward.configId, reward.count, reward.type);
                                icon->setPosition(cell.size().center());
                                icon->setScale(kIconScale);
                              }});
  table->cellTouched.connect(this, [this](TableCell& cell) { showTip(cell); });
}

int ActivityVipListItem::rewardCells() const {
  return std::min(static_cast<int>(_gift.bonus.size()), kCellsInStrip);
}

bool ActivityVipListItem::canClaim() const { return _fetch->isEnabled(); }

// The bubble points at the middle of the tapped reward, just above it.
void ActivityVipListItem::showTip(const TableCell& cell) {
  VipListDelegate* list = getDelegate();
  if (!list || !list->getIsTouch()) return;
  // Uses up the leave, so the next tip needs another counted tap.
  list->setIsTouch(false);
  // A cell of 100 by 120 puts the bubble at (50, 130).
  TipsInfo::showTip(&cell, _gift.bonus.at(cell.index()).configId,
                    {.offset = Vec2(cell.size().width / 2, cell.size().height + kTipLift)});
}

}  // namespace client
