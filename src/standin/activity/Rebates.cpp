#include "standin/activity/Rebates.h"

#include "protocol/draw.pb.h"
#include "protocol/draw_state.pb.h"
#include "standin/activity/Activities.h"
#include "standin/core/Lists.h"
#include "standin/player/Treasury.h"

namespace standin {
namespace {

constexpr int kOffers[] = {1002, 1003};
// The pending amount is first released this long after the offer opens.
constexpr int64_t kFirstRelease = 3 * base::kDay;
constexpr int kInstalments = 3;

bool isOffer(int id) { return std::ranges::find(kOffers, id) != std::end(kOffers); }

}  // namespace

Rebates::Rebates(Game& game) : Feature(game) {}

void Rebates::offer(Player& player) const {
  auto& records = *player.state().mutable_rebate()->mutable_list();
  for (const int id : kOffers) {
    if (findIn(records, &proto::DrawCardRebate::rebate_id, id)) continue;
    const auto run = game.feature<Activities>().findRun(id, player);
    if (!run) continue;
    auto& record = *records.Add();
    record.set_rebate_id(id);
    record.set_rebate_time(run->opens + kFirstRelease);
    record.set_rebate_end_time(run->closes);
  }
}

// Each release hands over all that is pending, as the tab shows it; gold paid for draws after a release waits
// for the next one, a day later.
void Rebates::onTick(Player& player) {
  for (auto& record : *player.state().mutable_rebate()->mutable_list()) {
    if (!isOffer(record.rebate_id()) || record.rebate_count() >= kInstalments) continue;
    const bool hasEnded = now() >= record.rebate_end_time();
    if (now() < record.rebate_time() && !hasEnded) continue;
    if (record.rebate_tem_money() > 0) {
      record.set_rebate_money(record.rebate_money() + record.rebate_tem_money());
      record.set_rebate_tem_money(0);
      record.set_rebate_count(record.rebate_count() + 1);
      if (record.rebate_count() < kInstalments) record.set_rebate_time(record.rebate_time() + base::kDay);
    }
    // Nothing more can come once the offer is over: what still waits goes out with its end.
    if (hasEnded) {
      record.set_rebate_money(record.rebate_money() + record.rebate_tem_money());
      record.set_rebate_tem_money(0);
      record.set_rebate_count(kInstalments);
    }
  }
}

void Rebates::claim(Request& request, const proto::QueryDrawCardRebateC2S& message) {
  using Reply = proto::QueryDrawCardRebateResultS2C;
  auto& records = *request.player.state().mutable_rebate()->mutable_list();
  auto* record =
      isOffer(message.id()) ? findIn(records, &proto::DrawCardRebate::rebate_id, message.id()) : nullptr;
  if (!record || record->rebate_money() <= 0) return request.replyWith<Reply>(Reply::NO_REBATE);
  request.player.treasury().grant(Reward::gold(record->rebate_money()));
  record->set_rebate_money(0);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
