/*
 * Lists the exchange rows open today, counts how often each has been used, and sends exchanges and
 * applies their replies. The limits are built from the config on first use and then overlaid with
 * the server's daily records. A day change is passed on as a signal and does not itself touch the
 * limits.
 */
#include "client/model/activity/EventExchange.h"

#include <algorithm>

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop_state.pb.h"

namespace client {

EventExchange::EventExchange() : _exchange(this, &EventExchange::onExchanged) {
  net().registMsgCallback<proto::InstanceRefresh>(this, [this] { _dayTurned.emit(); });
}

std::vector<const cfg::ExchangeConfig*> EventExchange::getExchangeArray(int activityId) {
  const int today = Clock::Instance().getCurServerTimeAsTable().toNumber();
  std::vector<const cfg::ExchangeConfig*> rows;
  for (const auto& row : AllConfig::exchange()) {
    // The closing day is excluded: a row whose close_time is today is no longer listed.
    if (row.activity_id() == activityId && row.open_time() <= today && today < row.close_time())
      rows.push_back(&row);
  }
  return rows;
}

const EventExchange::Limits& EventExchange::getExchangeTimesLimit(bool reset) {
  if (!reset && !_limits.empty()) return _limits;
  for (const auto& row : AllConfig::exchange()) {
    const int daily = row.daily_exchange();
    // A daily_exchange of 0 gives a total of -1 but 0 left, so leftCount alone cannot tell such a
    // row from one that is used up.
    _limits[row.id()] = {.totalCount = daily == 0 ? -1 : daily, .usedCount = 0, .leftCount = daily};
  }
  return _limits;
}

void EventExchange::updateExchangeTimesLimit(const proto::ExchangeRecords& daily) {
  // Called for its effect: the table must be filled before the records can find their rows. An
  // empty push sets the counts back to the start, while a filled one changes just the rows it
  // names.
  getExchangeTimesLimit(/*reset=*/daily.record().empty());
  for (const auto& record : daily.record()) {
    const auto found = _limits.find(record.id());
    if (found == _limits.end()) continue;
    ExchangeLimit& limit = found->second;
    limit.usedCount = record.count();
    // With a total of 5, 3 used leave 2, and 7 used leave 0 rather than -2.
    limit.leftCount = std::max(0, base::saturatedDifference(limit.totalCount, limit.usedCount));
  }
}

int64_t EventExchange::ownedOf(const Reward& cost) {
  constexpr int kCardSoul = 20;
  switch (cost.type) {
    case kRewardCoin: return player().getCoin();
    case kRewardMoney: return player().getMoney();
    case kRewardItem: return package().getPropsNumByConfigId(cost.configId);
    case kCardSoul: return player().getCardSoul();
    // Other cost types count as none owned.
    default: return 0;
  }
}

void EventExchange::exchange(int gameId, int count) {
  if (count <= 0) return;
  proto::UseWordGameItemC2S request;
  request.set_game_id(gameId);
  request.set_count(count);
  _exchange.send(request);
}

void EventExchange::onExchanged(const Reply& reply) {
  _gained.clear();
  if (reply.error() != Reply::NO_ERROR_CODE) return;
  // Read before the sync below is applied; a failed reply has already returned with the gains
  // empty.
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
