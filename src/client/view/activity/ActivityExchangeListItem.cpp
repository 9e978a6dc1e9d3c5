#include "client/view/activity/ActivityExchangeListItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/FullBags.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/EventExchange.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/view/activity/ActivityExchangeView.h"
#include "client/view/activity/ActivityHall.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/activity.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kCostsInWidth = 4;
constexpr int kMostTimes = 99999;
constexpr float kTipLift = 10;
constexpr float kAmountInset = 4;
constexpr int kUnit = 10000;
// Four costs, the target and the button share the row.
constexpr float kIconScale = 0.8f;

std::string amountText(int64_t n) {
  if (n <= kUnit) return std::to_string(n);
  if (n % kUnit >= kUnit / 10) return fmt::format("{:.1f}{}", static_cast<double>(n) / kUnit, _tr("wan"));
  return std::to_string(n / kUnit) + _tr("wan");
}

bool hasTip(int type) { return type == kRewardItem || type == kRewardEquipment || type == kRewardCard; }

ExchangeLimit limitOf(int id) {
  const auto& limits = Activity::Instance().exchange().getExchangeTimesLimit(false);
  const auto found = limits.find(id);
  return found == limits.end() ? ExchangeLimit{-1, 0, 0} : found->second;
}

}  // namespace

std::string exchangeAmountText(int64_t owned, int64_t needed) {
  return amountText(owned) + "/" + amountText(needed);
}

ActivityExchangeListItem::ActivityExchangeListItem() : BaseView("exchangeRow") {
  LayoutBinding binding(*this, "ActivityExchangeListItemCCB");
  Label* targetNumber = nullptr;
  binding.outlet("node_container", _costArea)
      .outlet("node_target", _targetArea)
      .outlet("label_name", _name)
      .outlet("label_leftTimes", _leftTimes)
      .outlet("label_targetNum", targetNumber)
      .outlet("bn_exchange", _exchange)
      .on("exchangeCallback", [this] { exchangeCallback(); })
      .on("touchTargetCallback", [this] { touchTargetCallback(); });
  addChild(Layouts::Instance().load("ActivityExchangeListItem.ccbi", binding.requireEveryOutlet()));
  setSize(kSize);
}

void ActivityExchangeListItem::setItem(const cfg::ExchangeConfig& row) {
  _row = &row;
  showSourceList(rewardsFrom(row.exchange_item()));
  _name->setText(row.exchange_name());
  const ExchangeLimit limit = limitOf(row.id());
  _leftTimes->setVisible(limit.totalCount > 0);
  if (limit.totalCount > 0) _leftTimes->setText(_tr("today_left_times") + std::to_string(limit.leftCount));
  _target = row.bonus().empty() ? Reward{} : Reward::from(row.bonus(0));
  _targetArea->removeAllChildren();
  Node* icon = _targetArea->addChild(getItemSprite(_target, {.showCount = true}));
  icon->setPosition(_targetArea->size().center());
  icon->setScale(kIconScale);
}

const std::string& ActivityExchangeListItem::leftTimesText() const { return _leftTimes->text(); }
bool ActivityExchangeListItem::showsLeftTimes() const { return _leftTimes->isVisible(); }

void ActivityExchangeListItem::showSourceList(RewardList costs) {
  _costs = std::move(costs);
  _costArea->removeAllChildren();
  const Size area = _costArea->size();
  auto* table = _costArea->add<TableView>(area, Direction::Horizontal);
  table->setName("exchangeCosts");
  table->setSource(this, {.count = [this] { return static_cast<int>(_costs.size()); },
                          .cellSize = {area.width / kCostsInWidth, area.height},
                          .fill = [this](TableCell& cell, int i) { fillCost(cell, i); }});
  table->cellTouched.connect(this, [this](TableCell& cell) {
    if (!isTouchInList()) return;
    const Rect bounds = cell.boundingBox();
    TipsInfo::showTip(_costArea, _costs.at(cell.index()).configId,
                      {.offset = Vec2(bounds.center().x, bounds.maxY() + kTipLift)});
  });
}

void ActivityExchangeListItem::fillCost(TableCell& cell, int index) {
  const Reward& cost = _costs.at(index);
  cell.removeAllChildren();
  cell.setName("exchangeCost" + std::to_string(index + 1));
  Reward single = cost;
  single.count = 1;
  Node* icon = cell.addChild(getItemSprite(single));
  icon->setPosition(cell.size().center());
  icon->setScale(kIconScale);

  const int64_t owned = EventExchange::ownedOf(cost);
  auto* amount = icon->add<BitmapLabel>(exchangeAmountText(owned, cost.count), kCountFont);
  amount->setName("exchangeAmount");
  // Too wide for the icon: the owned number, and the needed one beneath it.
  if (amount->size().width > kItemIconSide)
    amount->setText(amountText(owned) + "\n/" + amountText(cost.count));
  amount->setAnchor({1, 0});
  amount->setPosition({kItemIconSide / 2 - kAmountInset, -kItemIconSide / 2 + kAmountInset});
}

ActivityExchangeListItem::Offer ActivityExchangeListItem::checkOffer() const {
  int most = kMostTimes;
  for (const Reward& cost : _costs) {
    const int64_t owned = EventExchange::ownedOf(cost);
    if (owned < cost.count) return {0, "not enough material"};
    if (cost.count > 0) most = static_cast<int>(std::min<int64_t>(most, owned / cost.count));
  }
  const ExchangeLimit limit = limitOf(_row ? _row->id() : 0);
  if (limit.totalCount > 0 && limit.leftCount <= 0) return {0, "has no times"};
  if (limit.leftCount > 0) most = std::min(most, limit.leftCount);
  return {most, nullptr};
}

void ActivityExchangeListItem::exchangeCallback() {
  _playSnd(SFX_CLICK);
  if (!isTouchInList() || !_row) return;
  const Offer offer = checkOffer();
  if (offer.refusal) return prompts().toast(_tr(offer.refusal));
  if (!checkHasEnoughCell()) return;

  ActivityExchangeView* tab = getDelegate();
  if (!tab) return;
  const int index = _index;
  if (offer.most == 1) {
    prompts().ask({.text = _tr("confirm to exchange %{name}?", {{"name", _row->exchange_name()}}),
                   .onConfirm = {tab, [tab, index] { tab->startExchange(index, 1); }}});
    return;
  }
  ModalPopup::open<InputPopup>(
      PopupType::INPUT_NUMBER_EXCHANGE, _row->exchange_name(), int64_t{0}, offer.most,
      base::Callback<void(int)>{tab, [tab, index](int count) { tab->startExchange(index, count); }},
      PopupView::PriceIcon::None);
}

// The target alone needs room, and only in the item or the card bag.
bool ActivityExchangeListItem::checkHasEnoughCell() {
  if (_target.type != kRewardItem && _target.type != kRewardCard) return true;
  const auto bag = firstFullBag({_target});
  if (bag) offerToTidy(*bag);
  return !bag;
}

void ActivityExchangeListItem::touchTargetCallback() {
  if (!isTouchInList() || !hasTip(_target.type)) return;
  TipsInfo::showTip(_targetArea, _target.configId,
                    {.offset = Vec2(0, _targetArea->size().height / 2 + kTipLift)});
}

}  // namespace client
