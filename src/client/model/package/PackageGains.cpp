// What a client sync gives the player, found by comparing it with the present state.

#include "base/Saturating.h"
#include "client/config/AllConfig.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/item.pb.h"
#include "protocol/sync.pb.h"

namespace client {

namespace {

using Sync = proto::ClientSync;

// An amount that falls or stays the same adds no entry, so a purchase never shows as a gain. A
// rise from 100 to 130 adds one picture with 30.
void addRise(GainedItems& gains, IconId icon, int64_t before, int64_t after) {
  if (after > before)
    gains.push_back(GainedItem::picture(std::move(icon), base::saturatedDifference(after, before)));
}

void addCurrencies(GainedItems& gains, const proto::SyncCommon& common) {
  using namespace resource_icon;
  const Player& lord = player();
  addRise(gains, kCoin, lord.getCoin(), common.coin());
  // The player has a single money figure, so the two fields of the sync are added up before the
  // comparison. With 60 held, a sync with 50 and 20 shows a gain of 10.
  addRise(gains, kMoney, lord.getMoney(), base::saturatedSum(common.money(), common.point()));
  addRise(gains, kExperience, lord.getExperience(), common.experience());
  addRise(gains, kCardSoul, lord.getCardSoul(), common.jianghun());
  addRise(gains, kRankPoint, lord.getRankPoint(), common.rank_point());
  addRise(gains, kGuildPoint, lord.getGuildPoint(), common.guild_point());
  addRise(gains, kBablePoint, lord.getBablePoint(), common.bable_point());
}

// An item other than a talent point, or one without a row in the table, gets an empty icon id.
IconId getToastIconIdForItem(int configId) {
  const auto* row = AllConfig::item().find(configId);
  return row && row->item_type() == iType_TalentPoint ? IconId(resource_icon::kTalentPoint) : IconId();
}

// An update carries the new total of a stack, not the difference: 5 held and 8 in the record give
// 3. An added record counts in full, and a removed one gives 0.
int unitsGained(const Sync::ItemChange& change, const PropsList& held) {
  const auto& record = change.object();
  if (change.action() == Sync::Add) return record.count();
  if (change.action() != Sync::Update) return 0;
  for (const auto& stack : held) {
    // Stacks are matched by config id here, although `applyChanges` updates them by instance id.
    if (stack->getConfigId() == record.type_id() && stack->getCount() < record.count()) {
      return base::saturatedDifference(record.count(), stack->getCount());
    }
  }
  return 0;
}

template <class Changes>
void addNewcomers(GainedItems& gains, int type, const Changes& changes) {
  for (const auto& change : changes) {
    // Equipment and cards don't stack, so each added record is an entry of 1, and two of the same
    // kind give two entries. Updates and removals are no gain.
    if (change.action() == Sync::Add) gains.push_back({type, change.object().config_id(), {}, 1});
  }
}

}  // namespace

// An absent part reads 0, which is never a rise.
GainedItems Package::getGainedItemsExt(const Sync& sync) const {
  // This only reads. It does not claim the block, which can still be applied afterwards.
  GainedItems gains;
  addCurrencies(gains, sync.common());
  addRise(gains, resource_icon::kTalentPoint, player().getTalentBankPoints(),
          sync.talent().talent().talent_point());
  for (const auto& change : sync.item()) {
    const int configId = change.object().type_id();
    const int count = unitsGained(change, _props);
    if (count > 0) gains.push_back({kRewardItem, configId, getToastIconIdForItem(configId), count});
  }
  addNewcomers(gains, kRewardEquipment, sync.equipment());
  addNewcomers(gains, kRewardCard, sync.card());
  const auto& daily = sync.changed_information();
  // Spirit and token arrive with the daily information, not with the common part that
  // `addCurrencies` reads.
  addRise(gains, resource_icon::kSpirit, player().getSpirit(), daily.spirit().current());
  addRise(gains, resource_icon::kToken, player().getToken(), daily.command().current());
  return gains;
}

}  // namespace client
