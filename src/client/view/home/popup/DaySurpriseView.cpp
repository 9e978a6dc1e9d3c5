#include "client/view/home/popup/DaySurpriseView.h"

#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/DaySurprise.h"
#include "protocol/draw.pb.h"

namespace client {
namespace {

DaySurprise& surprise() { return Activity::Instance().daySurprise(); }

}  // namespace

DaySurpriseView::DaySurpriseView() : DayGiftPopup("DaySurpriseView", "img/activity/day_surprise_banner.png") {
  net().registMsgCallback(this, &DaySurpriseView::fetchBonusResutl);
  showItemList(surprise().getDaySurpriseBonus());
}

FetchState DaySurpriseView::fetchStateOf(int index) const {
  const auto& record = surprise().getDaySurpriseRebateData();
  if (!record) return FetchState::Claimable;
  if (index >= record->rebateCount) return FetchState::Locked;
  return index < record->currentDrawCount ? FetchState::Claimed : FetchState::Claimable;
}

void DaySurpriseView::fetchBonus(int index) {
  const auto& record = surprise().getDaySurpriseRebateData();
  if (!record) return;
  if (record->currentDrawCount < index) return refuse(_tr("fetch fron bonus firstly"));
  proto::QueryDrawCardRebateC2S request;
  request.set_id(record->rebateId);
  net().send(request);
}

void DaySurpriseView::fetchBonusResutl(const proto::QueryDrawCardRebateResultS2C& reply) {
  if (reply.error() == reply.NO_ERROR_CODE) return receive(reply.client());
  refuse(reply.error() == reply.NO_REBATE ? _tr("has award") : _tr("get_award_faild"));
}

}  // namespace client
