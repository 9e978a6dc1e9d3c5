/*
 * Shows the VIP gifts as a vertical list of rows and carries a claim from a row's button to the
 * model. The rows call back through VipListDelegate, and fetchVipBonus checks the bags and the VIP
 * state before it asks for the gift. The answer comes later through the claimed signal to
 * onClaimed, which rebuilds the list from fresh data on success. The touch flag links the outer
 * list with the reward strips inside its rows.
 */
#include "client/view/activity/ActivityVipView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBuyQuestionZ = 100;
constexpr int kListPriority = -200;

VipGifts& vipGifts() { return Activity::Instance().vipGifts(); }

void toastLow(const char* key) { prompts().toast(_tr(key), Prompts::Place::Low); }

}  // namespace

ActivityVipView::ActivityVipView(ActMenu menu) : ActivityTab(menu, "ActivityVipView") {
  LayoutBinding binding(*this, "ActivityVipViewCCB");
  binding.outlet("node_img", _header).outlet("node_listContainer", _listArea).on("rechargeCallback", [] {
    _playSnd(SFX_CLICK);
    ActivityHall::goToShopPayView();
  });
  addChild(Layouts::Instance().load("ActivityVipView.ccbi", binding.requireEveryOutlet()));
}

void ActivityVipView::onEnter() {
  ActivityTab::onEnter();
  // The exchange gives back the old value: false on the first entry, true on later ones. A second
  // init would listen again and answer each claim twice.
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityVipView::init() {
  listen(vipGifts().claimed(), &ActivityVipView::onClaimed);
  const float top = screenSize().height - stripHeight();
  // The header is placed first because the list fills what is left below it. With top at 860, a
  // header of 200 and a foot of 90, the header sits at 660 and the list is 570 high from 90 up.
  _header->setPositionY(top - _header->size().height);
  const float bottom = footHeight();
  _listArea->setSize({ActivityVipListItem::kSize.width, _header->position().y - bottom});
  _listArea->setPosition({(screenSize().width - _listArea->size().width) / 2, bottom});
  showList();
}

void ActivityVipView::showList() {
  // The table reads _gifts by index through this, so the vector is replaced before the new table
  // is made.
  _gifts = welfare::getAllVipBonus();
  _listArea->removeAllChildren();
  auto* table = _listArea->add<TableView>(_listArea->size(), Direction::Vertical);
  table->setName("vipGifts");
  // The list hears a touch before the rows' reward strips, so that its tap is counted before they ask.
  table->setTouchPriority(kListPriority);
  table->setSource(this, {.count = [this] { return static_cast<int>(_gifts.size()); },
                          .cellSize = ActivityVipListItem::kSize,
                          .fill =
                              [this](TableCell& cell, int index) {
                                cell.removeAllChildren();
                                cell.setName("vipGift" + std::to_string(index + 1));
                                // The row gets its delegate here, after its constructor has run.
                                cell.add<ActivityVipListItem>(_gifts.at(index))->setDelegate(this);
                              }});
  // Only a touch that the list counts as a tap on a row lets that row's rewards show their tips: one that
  // dragged the list or stopped it coasting shows none.
  table->cellTouched.connect(this, [this](TableCell&) { setIsTouch(true); });
}

// Stops at the first reward whose bag is full, so one toast shows at most. Other reward types need
// no place.
bool ActivityVipView::hasRoomFor(const RewardList& rewards) const {
  for (const Reward& reward : rewards) {
    if (reward.type == kRewardItem && !package().checkItemBagEnoughSpace(1))
      return toastLow("bag is full"), false;
    if (reward.type == kRewardEquipment && !package().checkEquipBagEnoughSpace(1))
      return toastLow("equip bag is full"), false;
    if (reward.type == kRewardCard && !package().checkCardBagEnoughSpace(1))
      return toastLow("card bag is full"), false;
  }
  return true;
}

void ActivityVipView::fetchVipBonus(int day) {
  // The day serves to find the rewards for the bag check; a day that is not in the list does
  // nothing.
  const auto gift = std::ranges::find(_gifts, day, &welfare::VipGift::dayIndex);
  if (gift == _gifts.end() || !hasRoomFor(gift->bonus)) return;
  // Without VIP no claim is sent: confirming leads to the shop, and the player has to press the
  // claim button again afterwards.
  if (!player().getIsVipState()) {
    return prompts().ask({.text = _tr("not vip,buy it?"),
                          .onConfirm = {this, [] { ActivityHall::goToShopPayView(); }},
                          .confirmNormalFrame = "goumai.png",
                          .confirmPressedFrame = "goumai1.png",
                          .sceneZ = kBuyQuestionZ});
  }
  vipGifts().askForVipGift();
}

// Ok alone leaves the switch and reaches the gains; a refusal keeps the list as it is, with a
// toast for the states named here and silence for the rest.
void ActivityVipView::onClaimed(const VipGifts::Reply& reply) {
  using Reply = VipGifts::Reply;
  switch (reply.state()) {
    case Reply::Ok: break;
    case Reply::NeedItemBagCell:
    case Reply::NeedCleanBags: return toastLow("bag is full");
    case Reply::NeedVip: return toastLow("pls buy vip firstly");
    case Reply::NoRightForToday: return toastLow("cannot award today");
    default: return;
  }
  const GainedItems& gains = vipGifts().lastGains();
  prompts().floatGains(gains);
  // Reads the gifts again, so that the rows take their new claim state.
  showList();
  updateTips();
}

}  // namespace client
