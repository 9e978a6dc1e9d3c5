/*
 * Sells coins for gold, with a chance of a double payout. The day's counters hold the number of
 * shakes and the shake that last burst; together they set the limit, the price and the chance. All
 * checks come before the payment, and the counters change after it.
 */
#include "standin/activity/MoneyTree.h"

#include "config/activity.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activity/Activities.h"
#include "standin/core/Tables.h"

namespace standin {
namespace {

constexpr int kShakeCostType = 13;
constexpr int kDiscountActivity = 5008;
constexpr int64_t kWhole = 10000;
// A burst pays this many times a plain shake.
constexpr int64_t kBurstFactor = 2;

}  // namespace

MoneyTree::MoneyTree(Game& game) : Feature(game) { handle(&MoneyTree::shake); }

int64_t MoneyTree::priceOf(const Player& player, int shake) const {
  const auto* row = AllConfig::cost().findIf([shake](const auto& cost) {
    return cost.type() == kShakeCostType && cost.min_count() <= shake && shake <= cost.max_count();
  });
  // A shake outside every cost range is free.
  if (!row) return 0;
  int64_t factor = kWhole;
  const auto run = game.feature<Activities>().findRun(kDiscountActivity, player);
  if (run && !run->row->activity_drop().empty()) factor = run->row->activity_drop(0);
  // Multiplied before dividing, so the factor is not lost to whole numbers: a cost of 50 at 8000
  // gives 50 * 8000 / 10000 = 40. Fractions are dropped.
  return row->cost() * factor / kWhole;
}

// The shake is paid before it is drawn; a refused one takes nothing.
void MoneyTree::shake(Request& request, const proto::UseMoneyTree&) {
  using Reply = proto::UseMoneyTreeResult;
  Player& player = request.player;
  auto& today = player.today();
  const int shake = today.use_money_tree_count() + 1;
  if (shake > vipRow(player.vipLevel()).moneytree())
    return request.replyWith<Reply>(Reply::daily_times_limit);
  const auto* tree = AllConfig::moneytree().find(player.level());
  if (!tree) return request.replyWith<Reply>(Reply::UNKNOWN);
  if (!player.treasury().spend(Reward::gold(priceOf(player, shake))))
    return request.replyWith<Reply>(Reply::money_limit);

  const int64_t chance =
      tree->base_chance() + (shake - today.moneytree_last_use_hit_rating()) * tree->add_chance();
  const bool isBurst = game.dice().chance(static_cast<double>(chance) / kWhole);
  today.set_use_money_tree_count(shake);
  if (isBurst) today.set_moneytree_last_use_hit_rating(shake);
  player.treasury().grant(Reward::coins(tree->base_currency_count() * (isBurst ? kBurstFactor : 1)));
  player.deeds().add(cfg::SHAKE_MONEY_TREE);
  request.replyWith<Reply>(Reply::success);
}

}  // namespace standin
