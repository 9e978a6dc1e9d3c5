/*
 * Turns the sync message of a card draw into the whole cards and the chips to present. Both
 * factories fill the cards through takeCards but find chips differently: a free draw infers them
 * from item changes and the package's present count, a paid draw from drawn ids that no synced
 * card accounts for. shownCardId then picks one id out of the filled result.
 */
#include "client/model/draw/LotteryResults.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "protocol/sync.pb.h"

namespace client {
namespace {

using Action = proto::ClientSync::Action;

constexpr int kChipItemType = 3;

void takeCards(const proto::ClientSync& sync, LotteryResults& results) {
  for (const auto& change : sync.card()) {
    if (change.action() != Action::ClientSync_Action_Add &&
        change.action() != Action::ClientSync_Action_Update)
      continue;
    const auto& card = change.object();
    if (!AllConfig::unit().find(card.config_id())) continue;
    results.cards.push_back({card.id(), card.is_leader(), card.is_active(), card.config_id()});
  }
}

}  // namespace

int LotteryResults::shownCardId() const {
  if (!cards.empty()) return cards.front().configId;
  if (chips.empty()) return 0;
  // Chips of a paid draw carry their general's id; those of a free draw leave it 0 and are traced
  // through the item row, which gives 0 when the item is unknown.
  if (chips.front().orgCardId != 0) return chips.front().orgCardId;
  const auto* item = AllConfig::item().find(chips.front().configId);
  return item ? item->item_unit_id() : 0;
}

LotteryResults LotteryResults::ofFreeDraw(const proto::ClientSync& sync) {
  LotteryResults results;
  takeCards(sync, results);
  for (const auto& change : sync.item()) {
    const auto& item = change.object();
    const auto* row = AllConfig::item().find(item.type_id());
    if (!row || row->item_type() != kChipItemType) continue;
    if (change.action() == Action::ClientSync_Action_Add) {
      results.chips.push_back({kRewardItem, item.type_id(), item.count()});
    } else if (change.action() == Action::ClientSync_Action_Update) {
      if (const auto held = package().getPropsByConfigId(item.type_id())) {
        // An update carries the new total, so the gain is the difference: 35 in the sync with 20
        // held gives 15 chips.
        results.chips.push_back({kRewardItem, item.type_id(), item.count() - held->getCount()});
      }
    }
  }
  return results;
}

LotteryResults LotteryResults::ofPaidDraw(const proto::ClientSync& sync,
                                          const google::protobuf::RepeatedField<int>& drawn) {
  LotteryResults results;
  takeCards(sync, results);
  // A working copy, so that one card answers for one drawn id: with 7 and 7 drawn and a single
  // synced card 7, the first erases it and the second becomes chips.
  auto unmatched = results.cards;
  for (const int configId : drawn) {
    const auto match = std::ranges::find(unmatched, configId, &DrawnCard::configId);
    if (match != unmatched.end()) {
      unmatched.erase(match);
      continue;
    }
    const auto* unit = AllConfig::unit().find(configId);
    // The first three numbers are read as type, id and count, so a shorter list is skipped before
    // it is indexed.
    if (!unit || unit->card_puzzle_drop_size() < 3) continue;
    const auto& chip = unit->card_puzzle_drop();
    results.chips.push_back({chip[0], chip[1], chip[2], configId});
  }
  return results;
}

}  // namespace client
