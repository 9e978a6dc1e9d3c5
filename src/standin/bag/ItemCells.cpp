/*
 * Answers a request for more bag cells. The count is checked against the bag's limit, the cells
 * are priced one by one by their ordinal among those bought so far, and the coins are spent. Then
 * the bag's size and the number bought rise together, and the latter sets where the next price
 * begins.
 */
#include "standin/bag/ItemCells.h"

#include "config/player.pb.h"
#include "protocol/bag.pb.h"
#include "schema/Lookups.h"

namespace standin {
namespace {

using Reply = proto::OpenItemCellResult;

constexpr int kCellCostType = 1;

// Past the end of the table every cell costs what the last one did.
int64_t priceOfCell(int ordinal) {
  if (const auto price = schema::costOfUse(kCellCostType, ordinal)) return *price;
  int64_t last = 0;
  // Later rows overwrite earlier ones, so the last match in table order counts; with no match the
  // price is 0.
  for (const auto& row : AllConfig::cost()) {
    if (row.type() == kCellCostType && row.min_count() <= ordinal) last = row.cost();
  }
  return last;
}

Reply::State openCells(Player& player, int count) {
  if (count < 1) return Reply::WrongCount;
  auto& common = *player.state().mutable_common();
  const int open = common.limit().max_item_bag_size();
  // The sum is made in 64 bits, as a huge count from the request would overflow an int.
  if (open + int64_t{count} > schema::initData(schema::InitData::ItemCountLimit))
    return Reply::TooMuchCellCount;
  const int bought = common.added_buy().item_cell();
  // The spend is the last check, so a refusal leaves both counters as they were.
  if (!player.treasury().spend(Reward::coins(ItemCells::priceOf(bought, count))))
    return Reply::NotEnoughCurrency;
  common.mutable_limit()->set_max_item_bag_size(open + count);
  common.mutable_added_buy()->set_item_cell(bought + count);
  return Reply::Ok;
}

}  // namespace

ItemCells::ItemCells(Game& game) : Feature(game) { handle(&ItemCells::open); }

int64_t ItemCells::priceOf(int bought, int count) {
  int64_t price = 0;
  // With 3 bought and 2 wanted, this adds the prices of ordinals 4 and 5.
  for (int ordinal = bought + 1; ordinal <= bought + count; ++ordinal) price += priceOfCell(ordinal);
  return price;
}

void ItemCells::open(Request& request, const proto::OpenItemCell& message) {
  request.replyWith<Reply>(openCells(request.player, message.count()));
}

}  // namespace standin
