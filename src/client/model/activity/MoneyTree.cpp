/*
 * Works out a shake's price, plain gain and burst chance from config and the player's state at
 * each call. It also sends the shake and keeps from a successful reply what isBurst compares
 * against. A missing row or price gives 0, and a missing discount gives the full price.
 */
#include "client/model/activity/MoneyTree.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "config/vip.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

constexpr int64_t kWholeFactor = 10000;

int64_t discountFactor() {
  const ActivityRun run = Activity::Instance().getActivityLeftTime(ACI_ID_MONEY_TREE_DISCOUNT);
  if (!run || !run.row || run.row->activity_drop().empty()) return kWholeFactor;
  // The first drop entry serves here as the factor itself, not as a drop id: 8000 leaves 80% of
  // the price.
  return run.row->activity_drop(0);
}

}  // namespace

// Every tap that passes the checks sends: the tree keeps no busy flag, and the player does not wait.
MoneyTree::MoneyTree() : _shake(this, &MoneyTree::onShaken, RequestWait::None) {}

int MoneyTree::getCountsMax() {
  const auto* row = AllConfig::vipinitdata().findIf(
      [](const auto& vip) { return vip.vip_level() == player().getVipLevel(); });
  return row ? row->moneytree() : 0;
}

int MoneyTree::getUsedCount() { return player().getMoneyTreeUsedCount(); }

int64_t MoneyTree::priceOf(int shake) {
  const auto& costs = Activity::Instance().getAllMoneyTreeCost();
  const auto price = costs.find(shake);
  if (price == costs.end()) return 0;
  // Multiplied before dividing, to keep the fraction until the end, then rounded down: 25 at a
  // factor of 7500 is 187500 / 10000 = 18.
  return price->second * discountFactor() / kWholeFactor;
}

int64_t MoneyTree::baseGain() {
  const auto* row = AllConfig::moneytree().find(player().getLevel());
  return row ? row->base_currency_count() : 0;
}

int64_t MoneyTree::nextHitRate() {
  const auto* row = AllConfig::moneytree().find(player().getLevel());
  if (!row) return 0;
  // The + 1 counts the shake about to be made: with 4 used and an index of 3, the chance is
  // base_chance plus 2 times add_chance.
  const int64_t sinceBurst = getUsedCount() + 1 - player().getPreMoneyTreeHitRateIdx();
  return row->base_chance() + sinceBurst * row->add_chance();
}

std::string MoneyTree::percentText(int64_t rate) {
  std::string text = fmt::format("{}.{:02}", rate / 100, std::abs(rate % 100));
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so zeros of the whole part survive: 1000 goes from "10.00" to
  // "10." and then to "10".
  if (text.back() == '.') text.pop_back();
  return text + "%";
}

void MoneyTree::shake() { _shake.send(proto::UseMoneyTree()); }

void MoneyTree::onShaken(const proto::UseMoneyTreeResult& reply) {
  _last = {};
  if (reply.result() != reply.success) return;
  _last.gains = package().getGainedItemsExt(reply.client_sync());
  _last.coinsBefore = player().getCoin();
}

// Reads the player's coins at the time of the call, so the answer holds only after a successful
// shake and until something else changes the coins. A rise equal to baseGain is no burst.
bool MoneyTree::isBurst() const { return player().getCoin() - _last.coinsBefore > baseGain(); }

}  // namespace client
