/*
 * Trades owned things for a reward, several times over in one request if asked. The handler checks
 * the request, the event and dates, the daily limit, the costs and the bag space before it spends
 * anything. The day's count and the reward follow only a successful payment.
 */
#include "standin/activity/Exchanges.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/shop_state.pb.h"
#include "standin/activity/Activities.h"
#include "standin/core/Lists.h"
#include "standin/player/Inventory.h"
#include "standin/player/Treasury.h"

namespace standin {
namespace {

using Reply = proto::UseWordGameItemResultS2C;

// Far more than any exchange is made in a day; it keeps the costs' products small.
constexpr int kMostTimes = 99999;

// Names what is missing; anything but coin and gold counts as an item.
Reply::Error wordForShort(Reward::Kind kind) {
  switch (kind) {
    case Reward::Kind::Coin: return Reply::NEED_MORE_COIN;
    case Reward::Kind::Gold: return Reply::NEED_MORE_MONEY;
    default: return Reply::NOT_HAS_ENOUGH_ITEM;
  }
}

}  // namespace

Exchanges::Exchanges(Game& game) : Feature(game) { handle(&Exchanges::exchange); }

void Exchanges::exchange(Request& request, const proto::UseWordGameItemC2S& message) {
  Player& player = request.player;
  const auto* row = AllConfig::exchange().find(message.game_id());
  const int count = message.count();
  // The bonus must not be empty because its first entry is read below. A count of zero or less
  // would make the costs zero or negative.
  if (!row || row->bonus().empty() || count <= 0 || count > kMostTimes)
    return request.replyWith<Reply>(Reply::SYSTEM_ERROR);

  // The exchange has its own dates besides the event's run: the opening date is included, the
  // closing date is not.
  const int today = Clock::dateOf(now()).toNumber();
  if (!game.feature<Activities>().findRun(row->activity_id(), player) || today < row->open_time() ||
      today >= row->close_time())
    return request.replyWith<Reply>(Reply::WORD_GAME_CLOSE);

  auto& records = *player.daily().mutable_exchange()->mutable_record();
  // Only looked up here, so that a refused request leaves no empty record behind.
  const auto* record = findIn(records, &proto::ExchangeRecords::Record::id, row->id());
  const int usedToday = record ? record->count() : 0;
  // A limit of 0 means none. With a limit of 5 and 3 used, a count of 2 passes and 3 is refused
  // whole.
  if (row->daily_exchange() > 0 && usedToday + count > row->daily_exchange())
    return request.replyWith<Reply>(Reply::DAILY_COUNT_FULL);

  const Rewards costs = times(rewardsOf(row->exchange_item()), count);
  // This loop finds the fitting answer for the first cost that falls short; the spend below still
  // decides on the whole list.
  for (const Reward& cost : costs) {
    if (player.treasury().balance(cost.kind, cost.id) < cost.count)
      return request.replyWith<Reply>(wordForShort(cost.kind));
  }
  const Rewards gains = times({Reward::from(row->bonus(0).array())}, count);
  if (player.inventory().bagTooSmallFor(gains)) return request.replyWith<Reply>(Reply::SYSTEM_ERROR);
  if (!player.treasury().spend(costs)) return request.replyWith<Reply>(Reply::NOT_HAS_ENOUGH_ITEM);

  findOrAdd(records, &proto::ExchangeRecords::Record::id, &proto::ExchangeRecords::Record::set_id, row->id())
      .set_count(usedToday + count);
  player.treasury().grant(gains);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
