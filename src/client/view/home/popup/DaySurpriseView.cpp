/*
 * Shows the daily surprise gifts and claims them in order. The states come from the model's record
 * of how many gifts are unlocked and how many are drawn, and a claim's reply either floats the
 * gains or gives a reason.
 */
#include "client/view/home/popup/DaySurpriseView.h"

#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/DaySurprise.h"
#include "protocol/draw.pb.h"

namespace client {
namespace {

DaySurprise& surprise() { return Activity::Instance().daySurprise(); }

}  // namespace

DaySurpriseView::DaySurpriseView() : DayGiftPopup("DaySurpriseView", "img/activity/day_surprise_banner.png") {
  listen(surprise().claimed(), &DaySurpriseView::onClaimed);
  showItemList(surprise().getDaySurpriseBonus());
}

FetchState DaySurpriseView::fetchStateOf(int index) const {
  const auto& record = surprise().getDaySurpriseRebateData();
  if (!record) return FetchState::Claimable;
  // With 3 unlocked and 2 drawn, indices 0 and 1 are claimed, 2 is claimable and 3 onwards are
  // locked.
  if (index >= record->rebateCount) return FetchState::Locked;
  return index < record->currentDrawCount ? FetchState::Claimed : FetchState::Claimable;
}

void DaySurpriseView::fetchBonus(int index) {
  const auto& record = surprise().getDaySurpriseRebateData();
  if (!record) return;
  // The claim names no day, so a tap beyond the next gift in line must be refused here.
  if (record->currentDrawCount < index) return refuse(_tr("fetch fron bonus firstly"));
  surprise().claim();
}

void DaySurpriseView::onClaimed(const proto::QueryDrawCardRebateResultS2C& reply) {
  if (reply.error() == reply.NO_ERROR_CODE) return showGained(surprise().gained());
  refuse(reply.error() == reply.NO_REBATE ? _tr("has award") : _tr("get_award_faild"));
}

}  // namespace client
