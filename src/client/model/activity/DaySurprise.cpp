/*
 * Keeps the record of the new player's gifts, claims the next one and lists what the days hold.
 * The record must have arrived through setDaySurpriseRebateData before a claim is sent or either
 * state check can be true.
 */
#include "client/model/activity/DaySurprise.h"

#include <array>

#include "client/config/AllConfig.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/draw_state.pb.h"

namespace client {
namespace {

constexpr int kDays = 7;

}  // namespace

DaySurprise::DaySurprise() : _claim(this, &DaySurprise::onClaimed, Request<Reply>::Wait::None) {}

void DaySurprise::claim() {
  if (!_record) return;
  proto::QueryDrawCardRebateC2S request;
  request.set_id(_record->rebateId);
  _claim.send(request);
}

void DaySurprise::onClaimed(const Reply& reply) {
  _gained.clear();
  if (reply.error() != reply.NO_ERROR_CODE) return;
  // The gains are read while the sync is still to be applied, so these two calls must keep their
  // order.
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

void DaySurprise::setDaySurpriseRebateData(const proto::DrawCardRebateList& records) {
  for (const proto::DrawCardRebate& record : records.list()) {
    // A push without this id leaves the earlier record in place.
    if (record.rebate_id() != ACI_ID_CREATE_ROLE_GIFT) continue;
    _record.emplace(record);
    return;
  }
}

const std::vector<RewardList>& DaySurprise::getDaySurpriseBonus() {
  if (!_gifts.empty()) return _gifts;
  for (const auto& day : AllConfig::activity_rebate().at(ACI_ID_CREATE_ROLE_GIFT).rebate_money()) {
    // A day with fewer than two values still gets an empty list, so that later days keep their
    // positions.
    _gifts.push_back(day.array_size() > 1 ? getItemsWithDropsArray(std::array{day.array(1)}) : RewardList());
  }
  return _gifts;
}

// With 3 gifts offered and 2 taken, one can be fetched; after that claim, none can until
// rebateCount grows.
bool DaySurprise::getCanFetchSurpriseBonus() const {
  return _record && _record->currentDrawCount < _record->rebateCount;
}

// Stays true between gifts, until seven are taken.
bool DaySurprise::isDaySurpriseValid() const { return _record && _record->currentDrawCount < kDays; }

}  // namespace client
