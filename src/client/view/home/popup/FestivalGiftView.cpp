/*
 * Shows the festival's gifts and lets the player claim the one for today. The constructor works
 * out today's number, which the row states depend on, and scrolls to that row if its gift is still
 * unclaimed. A claim first checks the bags: a full one brings an offer to clean up instead of a
 * request.
 */
#include "client/view/home/popup/FestivalGiftView.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/EventGifts.h"
#include "client/model/activity/FestivalGift.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/popup/PopupView.h"
#include "engine/widget/TableView.h"
#include "protocol/home.pb.h"

namespace client {
namespace {

constexpr int kCleanUpZ = 100;

}  // namespace

FestivalGiftView::FestivalGiftView()
    : DayGiftPopup("FestivalGiftView", "img/activity/festival_gift_banner.png") {
  listen(festivalGift().claimed(), &FestivalGiftView::onClaimed);
  FestivalGifts gifts = Activity::Instance().eventGifts().getFestivalGifBonus();
  // Without a running festival the list stays empty and _dayIndex remains 0, which matches no row.
  if (!gifts.rowId) return;
  _dayIndex = ActivitySchedule::getCurrentActDayIndex(*gifts.rowId);
  const int lastIndex = static_cast<int>(gifts.days.size()) - 1;
  showItemList(std::move(gifts.days));
  // On day 5 of 7 this scrolls to index 4, and a day past the end stops at 6. An empty list must
  // be kept out, as clamp requires its upper bound not to be below the lower.
  if (player().getFestivalGiftFlag() == 0 && lastIndex >= 0)
    tableView().scrollToCell(std::clamp(_dayIndex - 1, 0, lastIndex));
}

FetchState FestivalGiftView::fetchStateOf(int index) const {
  // Rows count from 0 and days from 1, so on day 3 only index 2 is open; past days are locked too.
  if (index + 1 != _dayIndex) return FetchState::Locked;
  return player().getFestivalGiftFlag() > 0 ? FetchState::Claimed : FetchState::Claimable;
}

void FestivalGiftView::fetchBonus(int index) {
  if (!checkDisplayPopToCleanBag(giftOf(index))) festivalGift().claim();
}

// Returns true when a clean-up popup was shown, which holds back the claim. Only the first full
// bag is reported.
bool FestivalGiftView::checkDisplayPopToCleanBag(const RewardList& rewards) {
  const auto holds = [&](int type) { return std::ranges::count(rewards, type, &Reward::type) > 0; };
  if (holds(kRewardItem) && !package().checkItemBagEnoughSpace(1))
    return offerCleanUp(_tr("bag is full,clean up?"), route::Bag{});
  if (holds(kRewardCard) && !package().checkCardBagEnoughSpace(1))
    return offerCleanUp(_tr("card bag is full,clean up?"), route::CardBag{});
  if (holds(kRewardEquipment) && !package().checkEquipBagEnoughSpace(1))
    return offerCleanUp(_tr("equip bag is full,clean up?"), route::CardBag{.equipment = true});
  return false;
}

// Returns true so that the caller can pass the result straight on. The route is copied into the
// callback, which runs after this call has ended.
template <class Route>
bool FestivalGiftView::offerCleanUp(std::string text, Route bag) {
  addChild(PopupView::createTextPopupWithPath({.text = std::move(text),
                                               .leftCallBack = {this, [bag] { navigator().go(bag); }},
                                               .leftNorBtn = "button-nor-zhengli.png",
                                               .leftSelBtn = "button-sel-zhengli.png"}),
           kCleanUpZ);
  return true;
}

void FestivalGiftView::onClaimed(const proto::FestivalGiftResultS2C& reply) {
  using Reply = proto::FestivalGiftResultS2C;
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE: return showGained(festivalGift().gained());
    case Reply::NOT_OPEN: return refuse(_tr("act_not_open"));
    case Reply::HAS_GET_GIFT: return refuse(_tr("has award"));
    default: refuse(_tr("get_award_faild"));
  }
}

}  // namespace client
