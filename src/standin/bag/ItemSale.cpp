/*
 * Trades items of the bag for coins. The stack id in the request leads to the item's row, which
 * tells whether it may be sold and for how much.
 */
#include "standin/bag/ItemSale.h"

#include "config/item.pb.h"
#include "protocol/bag.pb.h"

namespace standin {
namespace {

using Reply = proto::SellItemToSystemResult;

Reply::State sellStack(Player& player, int stackId, int count) {
  const proto::Item* stack = player.inventory().findItem(stackId);
  if (!stack) return Reply::NoSuchItem;
  const auto& item = AllConfig::item().at(stack->type_id());
  if (item.sell_state() <= 0) return Reply::NotSellItem;
  if (count < 1 || count > stack->count()) return Reply::NotEnoughItem;
  // The items go before the coins come, so a refused spend grants nothing.
  if (!player.treasury().spend(Reward::item(item.id(), count))) return Reply::NotEnoughItem;
  // Widened first, so that a large count times the price does not overflow an int.
  player.treasury().grant(Reward::coins(int64_t{item.sell_price()} * count));
  return Reply::Ok;
}

}  // namespace

ItemSale::ItemSale(Game& game) : Feature(game) { handle(&ItemSale::sell); }

void ItemSale::sell(Request& request, const proto::SellItemToSystem& message) {
  request.replyWith<Reply>(sellStack(request.player, message.item_id(), message.count()));
}

}  // namespace standin
