/*
 * Lists the goods for sale and credits the orders that wait at the desk. One table of goods feeds
 * the shop list, the ids that the desk accepts and the crediting, so the three agree. The desk
 * learns the players at the start and as they are created. On each world tick the waiting orders
 * are credited by rising id, and the last credited id in the shared ledger keeps an order from
 * being credited twice.
 */
#include "standin/recharge/Recharge.h"

#include <algorithm>

#include "base/Date.h"
#include "base/Log.h"
#include "config/vip.pb.h"
#include "protocol/recharge.pb.h"
#include "standin/core/Lists.h"
#include "standin/orders.pb.h"

namespace standin {
namespace {

constexpr int kGoldPack = 1;
constexpr int kVipCard = 2;
constexpr char kCurrency[] = "CNY";
constexpr int kCentsPerYuan = 100;

struct Goods {
  int id;
  int type;
  int64_t cents;
  int count;      // Gold, or the card's days.
  int bonusGold;  // On every purchase after the first; the first doubles the pack instead.
};

// Waiting orders and purchase histories store these ids, so an id has to keep its meaning once it
// has been sold.
constexpr Goods kGoods[] = {{1, kVipCard, 2500, 30, 0},       {8, kVipCard, 800, 7, 0},
                            {2, kGoldPack, 600, 60, 6},       {3, kGoldPack, 3000, 300, 15},
                            {4, kGoldPack, 9800, 980, 60},    {5, kGoldPack, 19800, 1980, 150},
                            {6, kGoldPack, 32800, 3280, 300}, {7, kGoldPack, 64800, 6480, 700}};

std::set<int> goodsIds() {
  std::set<int> ids;
  for (const Goods& goods : kGoods) ids.insert(goods.id);
  return ids;
}

const Goods* findGoods(int id) {
  const auto* goods = std::ranges::find(kGoods, id, &Goods::id);
  return goods == std::end(kGoods) ? nullptr : goods;
}

int timesBought(const proto::PurchaseHistory& history, int goodsId) {
  const auto* record = findIn(history.data(), &proto::PurchaseHistory::Record::id, goodsId);
  return record ? record->count() : 0;
}

// VIP levels follow the experience, which only grows.
void addVipExperience(Player& player, int64_t experience) {
  auto& common = player.common();
  common.set_vip_exp(static_cast<int>(common.vip_exp() + experience));
  // All rows are scanned and the highest level reached is kept, so the rows may come in any order
  // and a level already held never drops.
  for (const auto& row : AllConfig::vipinitdata()) {
    if (row.vip_exp() <= common.vip_exp())
      common.set_vip_level(std::max(common.vip_level(), row.vip_level()));
  }
}

}  // namespace

Recharge::Recharge(Game& game)
    : Feature(game), _desk(game.options(), game.shared<record::Orders>().last_credited(), goodsIds()) {
  handle(&Recharge::listGoods);
}

void Recharge::onStart() {
  // The desk refuses players it was not told of: those already present are entered here, later
  // ones in onCreate(). Entering one twice does no harm, as the desk keeps a set.
  for (const Player* player : game.players().all()) _desk.addBuyer(player->id());
}

void Recharge::onCreate(Player& player) { _desk.addBuyer(player.id()); }

void Recharge::listGoods(Request& request, const proto::CommodityQueryC2S& message) {
  proto::CommodityListS2C reply;
  for (const Goods& goods : kGoods) {
    auto& commodity = *reply.add_list();
    commodity.set_id(goods.id);
    commodity.set_channel(message.channel());
    commodity.set_type(kCurrency);
    commodity.set_price(static_cast<double>(goods.cents) / kCentsPerYuan);
    commodity.set_goods_type(goods.type);
    commodity.set_count(goods.count);
    commodity.set_point(goods.bonusGold);
    // Sent for a gold pack whatever the player has bought; the purchase history added below shows
    // whether the first purchase is still to come.
    commodity.set_firstpoint(goods.type == kGoldPack ? goods.count : 0);
    commodity.set_is_open(true);
    commodity.set_payment_code(fmt::format("goods{}", goods.id));
  }
  *reply.mutable_data() = request.player.part<proto::PurchaseHistory>();
  request.reply(reply);
}

// The desk and the game keep separate files: what the game has stored as credited is the truth, so an order
// whose credit was stored before a crash, and that the desk still holds, is not credited again.
void Recharge::onWorldTick() {
  auto& ledger = game.shared<record::Orders>();
  // Runs before the crediting, so an order leaves the desk no sooner than the tick after its
  // credit. The remembered id spares a delete on ticks where nothing new was credited.
  if (ledger.last_credited() > _letGoUpTo) _desk.letGo(_letGoUpTo = ledger.last_credited());
  for (const OrderDesk::Order& order : _desk.waiting()) {
    if (order.id <= ledger.last_credited()) continue;
    if (!credit(order))
      base::log::warning("order for goods {} of player {} refused", order.goodsId, order.playerId);
    // A refused order moves the id on as well, so it is logged once and does not hold up those
    // behind it.
    ledger.set_last_credited(order.id);
  }
}

// Does not look at the order's id, so a second call credits again; the check against the ledger is
// in onWorldTick().
bool Recharge::credit(const OrderDesk::Order& order) {
  const Goods* goods = findGoods(order.goodsId);
  Player* player = game.players().find(order.playerId);
  // Leaves before anything is changed, so a refused order has no partial effect.
  if (!goods || !player) return false;

  auto& history = player->part<proto::PurchaseHistory>();
  // Has to be read before the count is raised below, or no purchase would pass for the first.
  const bool isFirst = timesBought(history, goods->id) == 0;
  proto::PlatformOrderResultS2C result;
  result.set_order(fmt::format("{}-{}", player->id(), player->nextInstanceId()));
  result.set_commodity(goods->id);
  if (goods->type == kGoldPack) {
    result.set_money(goods->count);
    // Goods 2 gives 60 + 60 = 120 gold the first time and 60 + 6 = 66 after that.
    result.set_point(isFirst ? 0 : goods->bonusGold);
    result.set_firstpoint(isFirst ? goods->count : 0);
    player->treasury().grant(Reward::gold(result.money() + result.point() + result.firstpoint()));
  } else {
    result.set_vip(goods->count);
    auto& vip = *player->state().mutable_vip_state();
    // Days are added to the later of the current end and now: 30 days bought with 10 left make 40,
    // while a card that ran out starts afresh from now.
    vip.set_end_time(std::max(vip.end_time(), now()) + int64_t{goods->count} * base::kDay);
  }
  // Multiplied before dividing, to lose nothing to whole-number division: 600 cents give 600 * 10
  // / 100 = 60. VIP cards count here too, so 800 cents add 80 VIP experience.
  const int64_t recharged = goods->cents * kGoldPerYuan / kCentsPerYuan;
  auto& total = *player->state().mutable_money_history();
  total.set_total_recharge_money(total.total_recharge_money() + recharged);
  addVipExperience(*player, recharged);
  player->deeds().add(cfg::RECHARGE_GOLD, recharged);

  auto& record = findOrAdd(*history.mutable_data(), &proto::PurchaseHistory::Record::id,
                           &proto::PurchaseHistory::Record::set_id, goods->id);
  // Raised before the history is copied into the result, so the client receives a count that
  // includes this purchase.
  record.set_count(record.count() + 1);
  *result.mutable_client() = player->takeSync();
  *result.mutable_data() = history;
  player->send(result);
  return true;
}

}  // namespace standin
