/*
 * Works out what a sweep brought by setting the totals in the server's block against the purse
 * saved beforehand and the stacks still in the package.
 */
#include "client/view/scenario/stage/SweepLoot.h"

#include "base/Saturating.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "protocol/sync.pb.h"

namespace client {
namespace {

using Sync = proto::ClientSync;

constexpr int kRewardCardSoul = 20;

int64_t unitsGained(const Sync::ItemChange& change) {
  if (change.action() == Sync::Add) return change.object().count();
  // An update carries the stack's new total: 10 sent with 7 held means 3 gained. A stack not found
  // counts as 0 held, and other actions gain nothing.
  if (change.action() != Sync::Update) return 0;
  const auto stack = package().getPropsById(change.object().id());
  return base::saturatedDifference<int64_t>(change.object().count(), stack ? stack->getCount() : 0);
}

}  // namespace

Purse Purse::ofPlayer() {
  const Player& lord = player();
  return {lord.getCoin(), lord.getExperience(), lord.getMoney(), lord.getCardSoul()};
}

SweepLoot SweepLoot::from(const Sync& sync, const Purse& before) {
  SweepLoot loot;
  const auto gain = [&](int configId, int64_t count) {
    // Totals that stayed level or fell leave no entry.
    if (count > 0) loot.gains.push_back({configId, count});
  };
  const auto gainNewcomers = [&](const auto& changes) {
    for (const auto& change : changes) {
      // Each new card or piece of equipment counts as one; updates to those already owned are
      // skipped.
      if (change.action() == Sync::Add) gain(change.object().config_id(), 1);
    }
  };

  gainNewcomers(sync.card());
  if (sync.has_common()) {
    const auto& now = sync.common();
    loot.coin = base::saturatedDifference<int64_t>(now.coin(), before.coin);
    loot.experience = base::saturatedDifference<int64_t>(now.experience(), before.experience);
    // Money and point count together: 100 and 20 against 110 before make a gain of 10.
    gain(kRewardMoney, base::saturatedDifference(base::saturatedSum(now.money(), now.point()), before.money));
    gain(kRewardCardSoul, base::saturatedDifference<int64_t>(now.jianghun(), before.cardSoul));
  }
  for (const auto& change : sync.item()) gain(change.object().type_id(), unitsGained(change));
  gainNewcomers(sync.equipment());
  return loot;
}

}  // namespace client
