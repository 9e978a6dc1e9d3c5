#include "standin/activity/Wheels.h"

#include <algorithm>

#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/activity/Activities.h"

namespace standin {
namespace {

constexpr int kQuickMoney = 5016;
constexpr int kArchery = 5014;
constexpr int kArcheryCells = 12;

// The prizes of the lottery's cells, as the client shows them: the drops of the rows by id, twelve at most.
Rewards archeryCells() {
  Rewards cells;
  for (const auto& row : AllConfig::bigwheel()) {
    const auto* drop = AllConfig::drop().find(row.first_drop());
    if (!drop) continue;
    for (const auto& entry : drop->drop_data()) {
      if (std::ssize(cells) == kArcheryCells) return cells;
      cells.push_back(Reward::from(entry.array()));
    }
  }
  return cells;
}

}  // namespace

Wheels::Wheels(Game& game) : Feature(game) {
  handle(&Wheels::useQuickMoney);
  handle(&Wheels::shoot);
  handle(&Wheels::claimChest);
}

record::Wheels_Count* Wheels::countOf(Player& player, int activity) const {
  const auto run = game.feature<Activities>().findRun(activity, player);
  if (!run) return nullptr;
  auto& counts = *player.part<record::Wheels>().mutable_count();
  for (auto& count : counts) {
    if (count.activity() == activity && count.run() == run->row->act_same_index()) return &count;
  }
  auto& count = *counts.Add();
  count.set_activity(activity);
  count.set_run(run->row->act_same_index());
  return &count;
}

void Wheels::tellProgress(Player& player, const record::Wheels_Count& count) const {
  proto::ActivityProgressS2C progress;
  auto& entry = *progress.add_activity();
  entry.set_id(count.activity());
  entry.set_index(count.run());
  entry.set_progress(count.count());
  player.send(progress);
}

void Wheels::greet(Player& player) {
  for (const auto& count : player.part<record::Wheels>().count()) tellProgress(player, count);
}

// A use pays its row's price and draws one of its drop's amounts; the progress goes out before the reply.
void Wheels::useQuickMoney(Request& request, const proto::ReqUseQuickMoney&) {
  using Reply = proto::ReqUseQuickMoneyResult;
  Player& player = request.player;
  record::Wheels_Count* count = countOf(player, kQuickMoney);
  if (!count) return request.replyWith<Reply>(Reply::ActivityIsNotOpen);
  const auto* use = AllConfig::quickmoney().find(count->count() + 1);
  if (!use) return request.replyWith<Reply>(Reply::TimesLimit);
  const auto* drop = AllConfig::drop().find(use->drop());
  if (!drop || drop->drop_data().empty()) return request.replyWith<Reply>(Reply::UNKNOWN);
  if (!player.treasury().spend(Reward::gold(use->money_cost())))
    return request.replyWith<Reply>(Reply::NotEnoughMoney);
  const auto& won = drop->drop_data(static_cast<int>(game.dice().between(0, drop->drop_data_size() - 1)));
  player.treasury().grant(Reward::gold(won.array(2)));
  count->set_count(count->count() + 1);
  tellProgress(player, *count);
  request.replyWith<Reply>(Reply::Success);
}

// Each shot pays row 1's price and wins one cell's prize as it stands; the shots so far go out before the
// reply, so the client's bar has them when the show ends.
void Wheels::shoot(Request& request, const proto::ReqUseBigWheel& message) {
  using Reply = proto::ReqUseBigWheelResult;
  Player& player = request.player;
  record::Wheels_Count* count = countOf(player, kArchery);
  if (!count) return request.replyWith<Reply>(Reply::ActivityIsNotOpen);
  const int times = message.times();
  const auto* first = AllConfig::bigwheel().find(1);
  const Rewards cells = archeryCells();
  if ((times != 1 && times != 10) || !first || cells.empty())
    return request.replyWith<Reply>(Reply::ConfigError);
  if (!player.treasury().spend(Reward::gold(first->quick_money_cost() * times)))
    return request.replyWith<Reply>(Reply::NotEnoughMoney);
  for (int shot = 0; shot < times; ++shot)
    player.treasury().grant(cells[game.dice().between(0, static_cast<int>(cells.size()) - 1)]);
  count->set_count(count->count() + times);
  tellProgress(player, *count);
  request.replyWith<Reply>(Reply::Success);
}

// A chest is named by the shots it needs, and opens once in each run of the event.
void Wheels::claimChest(Request& request, const proto::ReqBigWheelAward& message) {
  using Reply = proto::ReqBigWheelAwardResult;
  Player& player = request.player;
  record::Wheels_Count* count = countOf(player, kArchery);
  if (!count) return request.replyWith<Reply>(Reply::ActivityIsNotOpen);
  const auto* chest =
      AllConfig::bigwheel_award().findIf([&](const auto& row) { return row.count() == message.var(); });
  if (!chest || message.var() <= 0) return request.replyWith<Reply>(Reply::ConfigError);
  if (std::ranges::count(count->chests(), message.var()) > 0)
    return request.replyWith<Reply>(Reply::HasGetAward);
  if (count->count() < message.var()) return request.replyWith<Reply>(Reply::NotEnoughTimes);
  player.treasury().grant(rewardsOfDrops(chest->bonus(), player.level()));
  count->add_chests(message.var());
  request.replyWith<Reply>(Reply::Success);
}

}  // namespace standin
