#include "standin/activity/Wheels.h"

#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/activity/Activities.h"

namespace standin {
namespace {

constexpr int kQuickMoney = 5016;

}  // namespace

Wheels::Wheels(Game& game) : Feature(game) { handle(&Wheels::useQuickMoney); }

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

}  // namespace standin
