/*
 * Builds the list of what a fight gave by comparing a sync with what the player holds, and then
 * applies that sync. The comparisons must come before `apply`, because afterwards the package and
 * the player already hold the new amounts and the differences vanish. Gains announced through
 * `expect` wait here until a sync is taken.
 */
#include "client/model/battle/result/FightDrops.h"

#include "client/config/AllConfig.h"
#include "client/model/battle/result/PlayerGains.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/expedition.pb.h"
#include "protocol/sync.pb.h"

namespace client {
namespace {

using Sync = proto::ClientSync;

constexpr int kRewardCardSoul = 20;
constexpr int kRewardTalentPoint = 21;
constexpr int kRewardGuildPoint = 26;
constexpr int kLargeGrade = 4;

}  // namespace

void FightDrops::expect(const PlayerGains& gains) {
  _money = gains.money;
  _cardSoul = gains.cardSoul;
}

void FightDrops::take(const HeldSync& held) {
  // An empty sync returns before the pending money and card soul are touched, so they stay for a
  // later one.
  if (!held) return;
  const Sync& sync = held.get();
  for (const auto& change : sync.equipment()) {
    if (change.action() == Sync::Add) add(change.object().config_id(), 1);
  }
  for (const auto& change : sync.card()) {
    if (change.action() == Sync::Add) addCard(change.object().config_id());
  }
  // The exchange resets the pending amount, so a second sync does not list it again.
  add(kRewardMoney, std::exchange(_money, 0));
  add(kRewardCardSoul, std::exchange(_cardSoul, 0));
  add(kRewardGuildPoint, _replySync.get().common().guild_point() - player().getGuildPoint());
  addItems(sync);
  held.apply();
}

void FightDrops::addTalentPoints(int points) { add(kRewardTalentPoint, points); }

void FightDrops::addStreakBonus(int streak) {
  const auto* row = AllConfig::stopwinbonus().findIf(
      [streak](const auto& bounty) { return bounty.min_win() <= streak && streak <= bounty.max_win(); });
  if (!row) return;
  for (const auto& triple : row->bonus()) {
    const Reward reward = Reward::from(triple);
    // A resource is listed under its reward type, and anything with a higher config id under that
    // id.
    add(reward.configId <= kResourceIdLimit ? reward.type : reward.configId, reward.count);
  }
}

void FightDrops::add(int configId, int64_t count) {
  // Drops zero and negative differences, so a stack that shrank from 5 to 3 is not listed.
  if (count > 0) _drops.push_back({configId, count});
}

void FightDrops::addCard(int configId) {
  if (Card(configId).getMaxGrade() < kLargeGrade) return add(configId, 1);
  // Both lists grow at the front here, while other drops go to the back. So the large cards stay
  // the first drops, in the same order in both lists and with the newest first.
  _drops.insert(_drops.begin(), {configId, 1});
  _large.insert(_large.begin(), configId);
}

void FightDrops::addItems(const Sync& sync) {
  for (const auto& change : sync.item()) {
    const proto::Item& stack = change.object();
    if (change.action() == Sync::Add) {
      add(stack.type_id(), stack.count());
    } else if (change.action() == Sync::Update) {
      // An update carries the stack's new total: 5 with 3 owned lists 2. A stack that the package
      // lacks is listed in full.
      const PropsPtr owned = package().getPropsById(stack.id());
      add(stack.type_id(), stack.count() - (owned ? owned->getCount() : 0));
    }
  }
}

}  // namespace client
