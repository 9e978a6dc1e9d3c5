#include "client/view/activity/ActivityChargeListItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/view/activity/ActivityChargeBonusView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr Color kShort{201, 1, 1};
constexpr Color kReached{32, 143, 0};
constexpr int kRewardsInWidth = 4;
constexpr float kCountGap = 20;
constexpr float kTipLift = 10;

}  // namespace

ActivityChargeListItem::ActivityChargeListItem(const std::string& caption) : BaseView("milestoneRow") {
  LayoutBinding binding(*this, "ActivityChargeListItemCCB");
  binding.outlet("node_list", _list)
      .outlet("label_prechargeCount", _caption)
      .outlet("label_chargeCount", _count)
      .outlet("sprite_finish", _finish)
      .outlet("sprite_unfinish", _unfinish);
  addChild(Layouts::Instance().load("ActivityChargeListItem.ccbi", binding.requireEveryOutlet()));
  _caption->setText(caption);
}

void ActivityChargeListItem::onEnter() {
  BaseView::onEnter();
  const Rect caption = _caption->boundingBox();
  _count->setPosition({caption.maxX() + kCountGap, _count->position().y});
}

void ActivityChargeListItem::setBonus(const Milestone& milestone, int64_t total) {
  const bool isShort = total < milestone.countCondition;
  _count->setColor(isShort ? kShort : kReached);
  _unfinish->setVisible(isShort);
  _finish->setVisible(!isShort);
  _count->setText(fmt::format("{}/{}", std::min(total, milestone.countCondition), milestone.countCondition));
  showItemsList(milestone.bonus);
}

bool ActivityChargeListItem::isReached() const { return _finish->isVisible(); }
const std::string& ActivityChargeListItem::countText() const { return _count->text(); }

void ActivityChargeListItem::showItemsList(const RewardList& rewards) {
  _rewards = rewards;
  _list->removeAllChildren();
  const Size area = _list->size();
  auto* table = _list->add<TableView>(area, Direction::Horizontal);
  table->setName("milestoneRewards");
  table->setSource(this, {.count = [this] { return static_cast<int>(_rewards.size()); },
                          .cellSize = {area.width / kRewardsInWidth, area.height},
                          .fill = [this](TableCell& cell, int i) { fillReward(cell, i); }});
  table->cellTouched.connect(this, [this](TableCell& cell) { showTip(cell); });
}

void ActivityChargeListItem::fillReward(TableCell& cell, int index) {
  cell.removeAllChildren();
  Node* icon = cell.addChild(getItemSprite(_rewards.at(index)));
  icon->setPosition(cell.size().center());
}

// The milestone list hears the same tap first: a tip opens only for a tap that it counted on a row.
void ActivityChargeListItem::showTip(TableCell& cell) {
  ActivityChargeBonusView* tab = getDelegate();
  const bool isCounted = tab && tab->getIsTouch();
  if (tab) tab->setIsTouch(false);
  if (!isCounted) return;
  const Rect bounds = cell.boundingBox();
  TipsInfo::showTip(_list, _rewards.at(cell.index()).configId,
                    {.offset = Vec2(bounds.center().x, bounds.maxY() + kTipLift)});
}

}  // namespace client
