/*
 * Sells the growth fund and lists its plans for claiming. The first onEnter() subscribes to the
 * fund's replies, fits the list between header and bottom menu, and builds the rows. A tap on a
 * row comes back through fetchGrowthBonus(), which tests the conditions here before it sends
 * anything. A successful claim reads the plans afresh and rebuilds the list, so the rows follow
 * the model and are not patched one by one.
 */
#include "client/view/activity/ActivityGrowView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"
#include "protocol/recharge.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kVipQuestionZ = 100;
// This only fills in the question's text; welfare::getCanBuyGrowPlan() makes the actual test, so a
// change of level concerns both.
constexpr int kFundVipLevel = 2;
constexpr char kRunningTitle[] = "activity/chengzhangjihua_1.png";

GrowthFund& fund() { return Activity::Instance().growthFund(); }

}  // namespace

ActivityGrowView::ActivityGrowView(ActMenu menu) : ActivityTab(menu, "ActivityGrowView") {
  LayoutBinding binding(*this, "ActivityGrowViewCCB");
  binding.outlet("node_img", _header)
      .outlet("node_listContainer", _listArea)
      .outlet("bn_buy", _buy)
      .outlet("sprite_title", _title)
      .on("rechargeCallback",
          [] {
            _playSnd(SFX_CLICK);
            ActivityHall::goToShopPayView();
          })
      .on("buyCallback", [this] {
        _playSnd(SFX_CLICK);
        if (checkToBuyGrowPlan()) fund().buy();
      });
  addChild(Layouts::Instance().load("ActivityGrowView.ccbi", binding.requireEveryOutlet()));
}

void ActivityGrowView::onEnter() {
  ActivityTab::onEnter();
  // init() must run once: a second run would subscribe both handlers again.
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityGrowView::init() {
  listen(fund().bought(), &ActivityGrowView::onBought);
  listen(fund().claimed(), &ActivityGrowView::onClaimed);
  if (Activity::Instance().getActivityLeftTime(ACI_ID_GROW_PLAN)) {
    _title->setFrame(SpriteFrame(kRunningTitle));
  }
  _buy->setEnabled(player().getGrowPlanBuyFlag() <= 0);
  const float top = screenSize().height - stripHeight();
  // The header is placed first because the list's height is taken from its new position. With top
  // 900, a header 260 high lands at y 640, and a foot of 100 leaves the list 540.
  _header->setPositionY(top - _header->size().height);
  const float bottom = footHeight();
  _listArea->setSize({ActivityGrowListItem::kSize.width, _header->position().y - bottom});
  _listArea->setPosition({(screenSize().width - _listArea->size().width) / 2, bottom});
  showList();
}

bool ActivityGrowView::canBuy() const { return _buy->isEnabled(); }

// The plans are read before the table is made, since its count and fill look them up in _plans by
// index.
void ActivityGrowView::showList() {
  _plans = welfare::getAllGrowthPlans();
  _listArea->removeAllChildren();
  auto* table = _listArea->add<TableView>(_listArea->size(), Direction::Vertical);
  table->setName("growPlans");
  table->setSource(this, {.count = [this] { return static_cast<int>(_plans.size()); },
                          .cellSize = ActivityGrowListItem::kSize,
                          .fill =
                              [this](TableCell& cell, int index) {
                                // A cell can come back with an earlier row in it, so it is emptied
                                // before the new row goes in.
                                cell.removeAllChildren();
                                cell.setName("growPlan" + std::to_string(index + 1));
                                auto* row = cell.add<ActivityGrowListItem>();
                                row->setDelegate(this);
                                row->setIndex(index);
                                row->setPlan(_plans.at(index));
                              }});
}

// A refusal returns false at once, without waiting for the player's answer to the question.
// Callers must stop there, and the player has to tap again later.
bool ActivityGrowView::checkToBuyGrowPlan() const {
  if (welfare::getCanBuyGrowPlan()) return true;
  prompts().ask({.text = _tr("grow_plan_buy_condition_%{lv}", {{"lv", kFundVipLevel}}),
                 .onConfirm = {this, [] { ActivityHall::gotoVipPrivilegeView(); }},
                 .confirmNormalFrame = "goumai.png",
                 .confirmPressedFrame = "goumai1.png",
                 .sceneZ = kVipQuestionZ});
  return false;
}

// The order of the tests decides which message the player hears: VIP level, then purchase, then
// player level, then position. At level 18, a tap on the third row with a plan of level 20 says
// the level is too low, not that an earlier bonus comes first. Only row 0 gets through, because
// claimNext() takes no index and the list has to hold the next plan to claim at its head.
void ActivityGrowView::fetchGrowthBonus(int index) {
  if (!checkToBuyGrowPlan()) return;
  if (player().getGrowPlanBuyFlag() <= 0) return prompts().toast(_tr("pls buy grow plan"));
  if (player().getLevel() < _plans.at(index).level) return prompts().toast(_tr("poor level"));
  if (index != 0) return prompts().toast(_tr("fetch fron bonus firstly"));
  fund().claimNext();
}

void ActivityGrowView::onBought(const GrowthFund::BuyReply& reply) {
  using Reply = GrowthFund::BuyReply;
  switch (reply.error()) {
    // Only a success greys the button; the other replies leave it as it was.
    case Reply::NO_ERROR_CODE: _buy->setEnabled(false); return prompts().toast(_tr("buy_success"));
    case Reply::NEED_MORE_MONEY: return gameData().notifyForPoorMoney();
    case Reply::HAS_BUY_TICKET: return prompts().toast(_tr("has buy,no need buy again"));
    case Reply::NOT_MONTH_VIP: return prompts().toast(_tr("vip_poor_level"));
    case Reply::SYSTEM_ERROR: return prompts().toast(_tr("system error"));
    default: return;
  }
}

void ActivityGrowView::onClaimed(const GrowthFund::ClaimReply& reply) {
  using Reply = GrowthFund::ClaimReply;
  switch (reply.state()) {
    case Reply::Ok: break;
    case Reply::NeedMonthVip: return prompts().toast(_tr("pls buy vip firstly"), Prompts::Place::Low);
    case Reply::NeedLevel: return prompts().toast(_tr("poor level"), Prompts::Place::Low);
    case Reply::NeedVipTicket: return prompts().toast(_tr("pls buy grow plan"), Prompts::Place::Low);
    default: return;
  }
  const GainedItems& gains = fund().lastGains();
  prompts().floatGains(gains);
  // The list is read again so that the next plan can take row 0, the only one that
  // fetchGrowthBonus() accepts.
  showList();
  updateTips();
}

}  // namespace client
