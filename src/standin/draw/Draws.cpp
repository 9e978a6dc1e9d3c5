/*
 * Runs the card draws: free ones on a timer, paid ones for loyalty, items or gold, and a weekday
 * pool with a star at fixed intervals. A handler makes its checks before it pays or starts a
 * timer, then picks units and passes them to `give`. The hall draws pick through `roll`, from the
 * card rewards of the row's drops, while `great` builds its own pool and picks from that. `give`
 * also notes lucky draws in the ticker, a record shared by the world, which `askTicker` sends to
 * clients that hold another key.
 */
#include "standin/draw/Draws.h"

#include <algorithm>

#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "config/draw.pb.h"
#include "config/item.pb.h"
#include "config/shop.pb.h"
#include "schema/Lookups.h"
#include "standin/draws.pb.h"

namespace standin {
namespace {

using LoyaltyFreeReply = proto::LoyaltyFreeDrawCardResult;
using LoyaltyReply = proto::DrawCardUseLoyaltyResult;
using ItemFreeReply = proto::FreeDrawCardResult;
using QuickReply = proto::QuickDrawCardUseItemResult;
using ItemReply = proto::DrawCardUseItemResult;
using GreatReply = proto::GreatDrawCardResultS2C;
using schema::InitData;

// These are row ids, not counts: `drawsOf` turns id 2 into ten draws and any other id into one.
constexpr int kOneDraw = 1, kTenDraws = 2;
constexpr int kCollectionStore = 3;
constexpr int kOneDrawRebate = 1002, kTenDrawRebate = 1003;
constexpr int kCardKind = 8;
constexpr int kLuckyTopRank = 3;  // Top grade 4 and above makes the ticker.
constexpr int kTickerLength = 12;
constexpr int kDaysPerWeek = 7;
constexpr int64_t kDay = 86400;
constexpr int kEpochWeekday = 4;  // 1 January 1970, counted from Sunday as 0.

// The ticker of a new world, so that the first hall is not empty.
constexpr std::pair<const char*, int> kFirstLuckyDraws[] = {{"江东猛虎", 13050101},
                                                            {"卧龙听雨", 12050401},
                                                            {"铜雀春深", 11050101},
                                                            {"西凉铁骑", 14050101},
                                                            {"白衣渡江", 13050301}};

// Every general drawn is a draw: for the player's totals and for every goal that counts draws.
int drawsOf(int configId) { return configId == kTenDraws ? 10 : 1; }

// The interval is configured in minutes and the times are in seconds. With an interval of 10, a
// draw at 1000 makes the next one due at 1600, that second included. A last time of 0 stands for
// no draw yet, which is long past due.
bool isFreeDue(int64_t lastTime, InitData interval, int64_t now) {
  return lastTime + schema::initData(interval) * base::kMinute <= now;
}

// The reply's fields other than its word; a free hall draw tells nothing but its sync.
template <class Reply>
Reply answer(typename Reply::State state, const std::vector<int>& cards = {}) {
  Reply reply;
  reply.set_state(state);
  // The check is made at compile time, so one template also serves reply types without a `cards`
  // field; for those the cards are ignored.
  if constexpr (requires { reply.add_cards(0); }) {
    for (const int card : cards) reply.add_cards(card);
  }
  return reply;
}

// Gives 1 for Sunday up to 7 for Saturday. A local time of 0 is day 0: (0 + 4) % 7 + 1 = 5, a
// Thursday.
int weekdayOf(int64_t localTime) {
  // Division in C++ rounds towards zero, so times before 1970 are shifted to round down: -1 gives
  // day -1, a Wednesday, and not day 0.
  const int64_t days = localTime >= 0 ? localTime / kDay : (localTime - kDay + 1) / kDay;
  return int(((days + kEpochWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek) + 1;
}

// Cards are compared by the root of their unit, so a copy with another config id counts as owned
// when both share the root. Cards whose unit is not in the table are passed over.
bool ownsGeneral(Player& player, int root) {
  const auto& cards = player.state().card().card();
  return std::ranges::any_of(cards, [root](const proto::Card& card) {
    const auto* unit = AllConfig::unit().find(card.config_id());
    return unit && unit->unit_root() == root;
  });
}

// Gold paid for a draw counts towards a running rebate offer of its size, for as many draws as the offer
// counts; it waits as the pending amount.
void countTowardsRebate(Player& player, bool isTen, int64_t gold, int64_t now) {
  // A quick draw paid wholly with items has a price of 0 and uses up none of the offer's counted
  // draws.
  if (gold <= 0) return;
  const int id = isTen ? kTenDrawRebate : kOneDrawRebate;
  for (auto& record : *player.state().mutable_rebate()->mutable_list()) {
    // Ended records are skipped and the search goes on, as a running record with the same id may
    // follow.
    if (record.rebate_id() != id || record.rebate_end_time() <= now) continue;
    const auto* offer = AllConfig::activity_rebate().find(id);
    // A full offer takes no more gold: with a limit of 3, the fourth paid draw changes neither the
    // count nor the pending amount.
    if (!offer || record.current_draw_count() >= offer->rebate_once_count()) return;
    record.set_current_draw_count(record.current_draw_count() + 1);
    record.set_rebate_tem_money(record.rebate_tem_money() + gold);
    return;
  }
}

}  // namespace

Draws::Draws(Game& game) : Feature(game) {
  handle(&Draws::askTicker);
  handle(&Draws::loyaltyFree);
  handle(&Draws::loyalty);
  handle(&Draws::itemFree);
  handle(&Draws::quick);
  handle(&Draws::item);
  handle(&Draws::great);
}

void Draws::onStart() {
  auto& ticker = game.shared<record::DrawTicker>();
  // The record is shared and may already be filled; a key above 0 shows that, and keeps the first
  // entries from being added again.
  if (ticker.key() > 0) return;
  ticker.set_key(1);
  int64_t time = now();
  for (const auto& [name, unit] : kFirstLuckyDraws) {
    auto& draw = *ticker.add_draw();
    draw.set_nick_name(name);
    draw.set_card_config_id(unit);
    // The time is lowered before it is stored, so the first entry is 17 minutes old and the fifth
    // 85. The list thus starts out newest first, the order that `give` maintains.
    draw.set_draw_action_time(time -= 17 * base::kMinute);
  }
}

// A client that has the latest list gets its key back with no entries.
void Draws::askTicker(Request& request, const proto::AskForDrawTenCardInformation& message) {
  const auto& ticker = game.shared<record::DrawTicker>();
  proto::AskForDrawTenCardInformationResult reply;
  reply.set_key(ticker.key());
  // Keys are compared for equality, not order, so a client whose key is higher than the record's
  // also gets the whole list.
  if (message.key() != ticker.key()) {
    for (const auto& draw : ticker.draw()) {
      auto& entry = *reply.add_card();
      entry.set_nick_name(draw.nick_name());
      entry.set_card_config_id(draw.card_config_id());
      entry.set_draw_action_time(draw.draw_action_time());
    }
  }
  request.reply(std::move(reply));
}

std::vector<int> Draws::roll(Player& player, const google::protobuf::RepeatedField<int32_t>& drops,
                             int count) {
  // Rewards of other kinds in the drops are left out, so the pick is among cards alone.
  std::vector<int> pool;
  for (const auto& reward : rewardsOfDrops(drops, player.level())) {
    if (reward.kind == Reward::Kind::Card) pool.push_back(reward.id);
  }
  std::vector<int> units;
  // The dice are not asked to pick from an empty pool; the result is then empty, whatever the
  // count.
  if (pool.empty()) return units;
  // Picks are independent and the pool does not shrink, so one batch can hold the same unit
  // several times.
  for (int draw = 0; draw < count; ++draw) units.push_back(game.dice().pick(pool));
  return units;
}

std::vector<int> Draws::give(Player& player, const std::vector<int>& units) {
  auto& ticker = game.shared<record::DrawTicker>();
  bool isTickerChanged = false;
  for (const int id : units) {
    const auto& unit = AllConfig::unit().at(id);
    // Ownership is looked up again for each unit, so when a batch holds a new general twice, the
    // first copy becomes a card and the second its chips.
    if (ownsGeneral(player, unit.unit_root())) {
      player.treasury().grant(Reward::from(unit.card_puzzle_drop()));
    } else {
      player.inventory().addCard(id);
    }
    if (unit.card_max_rank() >= kLuckyTopRank) {
      record::DrawTicker::Draw draw;
      draw.set_nick_name(player.name());
      draw.set_card_config_id(id);
      draw.set_draw_action_time(now());
      ticker.mutable_draw()->Add(std::move(draw));
      // `Add` appends, and this rotation over the reversed range moves the last entry to the
      // front: A, B, new becomes new, A, B. The trimming below relies on it, since it removes from
      // the end, where the oldest entries are.
      std::rotate(ticker.mutable_draw()->rbegin(), ticker.mutable_draw()->rbegin() + 1,
                  ticker.mutable_draw()->rend());
      isTickerChanged = true;
    }
  }
  while (ticker.draw_size() > kTickerLength) ticker.mutable_draw()->RemoveLast();
  // The new key is what makes `askTicker` send the list again. One step is enough for a batch,
  // however many lucky draws it held.
  if (isTickerChanged) ticker.set_key(ticker.key() + 1);
  // The units come back unchanged, so a reply built from them also names the generals that were
  // turned into chips.
  return units;
}

void Draws::loyaltyFree(Request& request, const proto::LoyaltyFreeDrawCard&) {
  Player& player = request.player;
  if (!isFreeDue(player.state().last_loyalty_free_draw_time(), InitData::FreeLoyaltyDrawMinutes, now()))
    return request.reply(answer<LoyaltyFreeReply>(LoyaltyFreeReply::NotFree));
  if (player.inventory().freePlaces(Inventory::Bag::Cards) < 1)
    return request.reply(answer<LoyaltyFreeReply>(LoyaltyFreeReply::CardBagFull));
  // The next interval runs from this draw, not from when it fell due, so free draws do not pile up
  // while a player is away. The refusals above leave the timer alone.
  player.state().set_last_loyalty_free_draw_time(now());
  give(player, roll(player, AllConfig::erniebonus().at(kOneDraw).drop_data(), 1));
  auto& statics = *player.common().mutable_statics();
  statics.set_loyalty_total_draw_times(statics.loyalty_total_draw_times() + 1);
  player.deeds().add(cfg::DRAW_WITH_LOYALTY);
  request.reply(answer<LoyaltyFreeReply>(LoyaltyFreeReply::Ok));
}

void Draws::loyalty(Request& request, const proto::DrawCardUseLoyalty& message) {
  Player& player = request.player;
  const auto* row = AllConfig::erniebonus().find(message.config_id());
  if (!row) return request.reply(answer<LoyaltyReply>(LoyaltyReply::UNKNOWN));
  // Ten draws need only one free place, as one does.
  if (player.inventory().freePlaces(Inventory::Bag::Cards) < 1)
    return request.reply(answer<LoyaltyReply>(LoyaltyReply::CardBagFull));
  // Payment is the last step that can refuse, so a player who cannot pay gets nothing rolled and
  // no totals changed.
  if (!player.treasury().spend(Reward::of(Reward::Kind::Loyalty, row->cost())))
    return request.reply(answer<LoyaltyReply>(LoyaltyReply::NotEnoughLoyalty));
  const int count = drawsOf(message.config_id());
  const auto units = give(player, roll(player, row->drop_data(), count));
  auto& statics = *player.common().mutable_statics();
  statics.set_loyalty_total_draw_times(statics.loyalty_total_draw_times() + count);
  player.deeds().add(cfg::DRAW_WITH_LOYALTY, count);
  request.reply(answer<LoyaltyReply>(LoyaltyReply::Ok, units));
}

void Draws::itemFree(Request& request, const proto::FreeDrawCard&) {
  Player& player = request.player;
  if (!isFreeDue(player.state().last_free_draw_time(), InitData::FreeItemDrawMinutes, now()))
    return request.reply(answer<ItemFreeReply>(ItemFreeReply::NotFree));
  if (player.inventory().freePlaces(Inventory::Bag::Cards) < 1)
    return request.reply(answer<ItemFreeReply>(ItemFreeReply::CardBagFull));
  // This timer is separate from the loyalty one, so using either free draw does not delay the
  // other.
  player.state().set_last_free_draw_time(now());
  give(player, roll(player, AllConfig::guidebonus().at(kOneDraw).drop_data(), 1));
  auto& statics = *player.common().mutable_statics();
  statics.set_item_total_draw_times(statics.item_total_draw_times() + 1);
  player.deeds().add(cfg::DRAW_WITH_ITEM);
  request.reply(answer<ItemFreeReply>(ItemFreeReply::Ok));
}

// The items that the player lacks are bought from the collection store's cell, at row 1's gold price
// each, for ten draws too.
void Draws::quick(Request& request, const proto::QuickDrawCardUseItem& message) {
  Player& player = request.player;
  const auto* row = AllConfig::guidebonus().find(message.config_id());
  if (!row) return request.reply(answer<QuickReply>(QuickReply::UNKNOWN));
  const auto* cell = AllConfig::store_item().find(message.cell_id());
  // The client names the cell, so it must belong to the collection store and its drop must hold
  // the very item that this row consumes. The price does not come from the cell.
  const bool sellsTheItem =
      cell && cell->store_type() == kCollectionStore &&
      std::ranges::any_of(rewardsOfDrop(cell->item_drop(), player.level()),
                          [row](const Reward& goods) { return goods.id == row->item_id(); });
  if (!sellsTheItem) return request.reply(answer<QuickReply>(QuickReply::NoSuchCell));
  if (player.inventory().freePlaces(Inventory::Bag::Cards) < 1)
    return request.reply(answer<QuickReply>(QuickReply::CardBagFull));

  const int64_t owned = player.inventory().itemCount(row->item_id());
  // With a cost of 10 and 4 owned, 6 are missing: the player pays gold for 6 and hands over the 4.
  // Owning more than the cost gives 0 missing, not a negative number.
  const int64_t missing = std::max<int64_t>(0, row->cost() - owned);
  const int64_t price = missing * AllConfig::guidebonus().at(kOneDraw).quick_money_cost();
  Rewards costs = {Reward::gold(price), Reward::item(row->item_id(), row->cost() - missing)};
  // Either part may be 0: the gold when the player owns enough, the items when he owns none. Such
  // entries are taken out before the payment.
  std::erase_if(costs, [](const Reward& cost) { return cost.count == 0; });
  // Gold and items go into one `spend`, so a single result decides on both.
  if (!player.treasury().spend(costs)) return request.reply(answer<QuickReply>(QuickReply::NotEnoughMoney));

  const int count = drawsOf(message.config_id());
  // The gold alone counts for the offer, not the items handed over with it.
  countTowardsRebate(player, count > 1, price, now());
  const auto units = give(player, roll(player, row->drop_data(), count));
  auto& statics = *player.common().mutable_statics();
  statics.set_item_total_draw_times(statics.item_total_draw_times() + count);
  player.deeds().add(cfg::DRAW_WITH_ITEM, count);
  request.reply(answer<QuickReply>(QuickReply::Ok, units));
}

// The hall never sends it; it draws with items alone.
void Draws::item(Request& request, const proto::DrawCardUseItem& message) {
  Player& player = request.player;
  const auto* row = AllConfig::guidebonus().find(message.config_id());
  if (!row) return request.reply(answer<ItemReply>(ItemReply::UNKNOWN));
  if (player.inventory().freePlaces(Inventory::Bag::Cards) < 1)
    return request.reply(answer<ItemReply>(ItemReply::CardBagFull));
  if (!player.treasury().spend(Reward::item(row->item_id(), row->cost())))
    return request.reply(answer<ItemReply>(ItemReply::NotEnoughItem));
  const int count = drawsOf(message.config_id());
  const auto units = give(player, roll(player, row->drop_data(), count));
  player.deeds().add(cfg::DRAW_WITH_ITEM, count);
  request.reply(answer<ItemReply>(ItemReply::Ok, units));
}

// Today's pool of the row's country, by the server's weekday; every period-th draw is its star.
void Draws::great(Request& request, const proto::GreatDrawCardC2S& message) {
  Player& player = request.player;
  // This reply has an `error` field in place of `state`, so `answer` does not fit it.
  const auto reply = [&request](GreatReply::Error error, const std::vector<int>& cards = {}) {
    GreatReply message;
    message.set_error(error);
    for (const int card : cards) message.add_cards(card);
    request.reply(std::move(message));
  };
  const auto* row = AllConfig::greatbonus().find(message.configid());
  if (!row || (row->drop_count() != 1 && row->drop_count() != 10)) return reply(GreatReply::NO_SUCH_DRAW);
  // The zone shift comes before the split into days, so the pool changes at the server's midnight
  // and not at midnight UTC.
  const int weekday = weekdayOf(now() + Clock::kZoneShift);
  // Weekdays start at 1 and the row's list at 0. A row with fewer than seven entries has no pool
  // on the later days; the weekday is checked first, so the list is not read past its end.
  const auto* pool = weekday <= row->drops_size() ? AllConfig::drop().find(row->drops(weekday - 1)) : nullptr;
  std::vector<int> units;
  if (pool) {
    for (const auto& entry : pool->drop_data()) {
      // An entry is read as kind, then unit id; shorter ones and other kinds are skipped. The
      // order is kept, because the first unit is the star.
      if (entry.array_size() >= 2 && entry.array(0) == kCardKind) units.push_back(entry.array(1));
    }
  }
  if (units.empty()) return reply(GreatReply::POOL_CLOSED);

  const bool isFree = message.free() == 1;
  if (isFree) {
    // A free draw must be a single one, so a ten-draw row is refused even when the timer is due.
    if (row->drop_count() != 1 ||
        !isFreeDue(player.state().last_free_great_draw_time(), InitData::FreeGreatDrawMinutes, now()))
      return reply(GreatReply::NOT_FREE);
  } else if (!player.treasury().spend(Reward::gold(row->cost()))) {
    return reply(GreatReply::NOT_ENOUGH_MONEY);
  } else {
    countTowardsRebate(player, row->drop_count() > 1, row->cost(), now());
  }
  if (isFree) player.state().set_last_free_great_draw_time(now());

  // The period is read from the country's single-draw row, so that single and ten draws follow the
  // same one. Without such a row, or with a count of 0 there, it is 10.
  const auto* once = AllConfig::greatbonus().findIf([row](const cfg::GreatBonusConfig& candidate) {
    return candidate.country() == row->country() && candidate.drop_count() == 1;
  });
  const int period = once && once->replace_count() > 0 ? once->replace_count() : 10;
  auto& statics = *player.common().mutable_statics();
  std::vector<int> drawn;
  for (int draw = 0; draw < row->drop_count(); ++draw) {
    // The count is stored with the player and runs on across calls, free draws and countries. With
    // a period of 10 and a count of 7, a ten-draw covers 8 to 17, and its third draw is the star.
    statics.set_draw_card_great_count(statics.draw_card_great_count() + 1);
    drawn.push_back(statics.draw_card_great_count() % period == 0 ? units.front() : game.dice().pick(units));
  }
  reply(GreatReply::NO_ERROR_CODE, give(player, drawn));
}

}  // namespace standin
