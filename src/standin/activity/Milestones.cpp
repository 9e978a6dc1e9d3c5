/*
 * Adds up recharged and spent gold for each run of two events and mails a reward for each
 * milestone passed. Deeds come in through onDeed, and count raises the stored total, sends the
 * letters and tells the client the new total. greet sends the stored totals again.
 */
#include "standin/activity/Milestones.h"

#include <fmt/format.h>

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/activity/Activities.h"
#include "standin/mail/Mails.h"

namespace standin {
namespace {

constexpr int kRecharge = 5006;
constexpr int kSpend = 5011;
constexpr char kLetterTitle[] = "活动奖励";

using Total = record::Milestones::Total;

// Totals are kept by activity and run, so a new run starts from zero while older totals stay in
// the list.
Total& totalOf(Player& player, int activity, int run) {
  auto& totals = *player.part<record::Milestones>().mutable_total();
  for (Total& total : totals) {
    if (total.activity() == activity && total.run() == run) return total;
  }
  Total& total = *totals.Add();
  total.set_activity(activity);
  total.set_run(run);
  return total;
}

// Every milestone of the run that lies above `from` and within `to`, with its drop.
std::vector<std::pair<int64_t, int>> crossed(int activity, int run, int64_t from, int64_t to) {
  std::vector<std::pair<int64_t, int>> milestones;
  // The lower bound is left out because an earlier count has already paid it. Going from 100 to
  // 600 with milestones at 100, 500 and 600 gives 500 and 600.
  const auto isCrossed = [&](int64_t threshold) { return from < threshold && threshold <= to; };
  // The two events use different tables: a recharge row has one drop, while a spend row may have
  // several and yields an entry, and so a letter, for each.
  if (activity == kRecharge) {
    for (const auto& row : AllConfig::activity_commodity()) {
      if (row.activity_id() == activity && row.act_same_index() == run && isCrossed(row.drop_condition()))
        milestones.emplace_back(row.drop_condition(), row.drop_id());
    }
    return milestones;
  }
  for (const auto& row : AllConfig::activity_consume_money()) {
    if (row.activity_id() != activity || row.act_same_index() != run || !isCrossed(row.data())) continue;
    for (const int drop : row.drop()) milestones.emplace_back(row.data(), drop);
  }
  return milestones;
}

}  // namespace

void Milestones::greet(Player& player) {
  proto::ActivityProgressS2C progress;
  for (const Total& total : player.part<record::Milestones>().total()) {
    auto& entry = *progress.add_activity();
    entry.set_id(total.activity());
    entry.set_index(total.run());
    entry.set_progress(total.amount());
  }
  // A player with no totals is sent nothing.
  if (!progress.activity().empty()) player.send(progress);
}

void Milestones::onDeed(Player& player, cfg::Deed deed, int64_t amount) {
  if (deed == cfg::RECHARGE_GOLD) count(player, kRecharge, amount);
  if (deed == cfg::SPEND_GOLD) count(player, kSpend, amount);
}

void Milestones::count(Player& player, int activity, int64_t amount) {
  const auto run = game.feature<Activities>().findRun(activity, player);
  // Amounts of zero or less are ignored, so a total never falls and no milestone is crossed twice.
  // Gold that comes at or after the closing time does not count.
  if (!run || now() >= run->closes || amount <= 0) return;
  const int index = run->row->act_same_index();
  Total& total = totalOf(player, activity, index);
  // Kept from before the change, as it is the lower end of the range searched for milestones.
  const int64_t before = total.amount();
  total.set_amount(before + amount);

  for (const auto& [threshold, drop] : crossed(activity, index, before, total.amount())) {
    game.feature<Mails>().deliver(player, kLetterTitle,
                                  fmt::format("{}达到{}，奖励奉上。", run->row->activity_name(), threshold),
                                  rewardsOfDrop(drop, player.level()));
  }
  proto::ActivityProgressS2C progress;
  auto& entry = *progress.add_activity();
  entry.set_id(activity);
  entry.set_index(index);
  // The full total, not the amount just added.
  entry.set_progress(total.amount());
  player.send(progress);
}

}  // namespace standin
