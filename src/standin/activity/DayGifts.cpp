/*
 * Hands out two kinds of daily gift. Surprises build up: each new day raises the number offered,
 * and a claim takes the next one not yet taken. The festival gift depends on the time since the
 * run opened, so a day missed there is not made up.
 */
#include "standin/activity/DayGifts.h"

#include "config/activity.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/home.pb.h"
#include "standin/activity/Activities.h"
#include "standin/activity/Rebates.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

constexpr int kSurprises = 3001;
constexpr int kFestival = 5007;

// The record shares its list with the draw rebates and is told apart by its id; it is created on
// first use.
proto::DrawCardRebate& surprisesOf(Player& player) {
  return findOrAdd(*player.state().mutable_rebate()->mutable_list(), &proto::DrawCardRebate::rebate_id,
                   &proto::DrawCardRebate::set_rebate_id, kSurprises);
}

const auto& surpriseDays() { return AllConfig::activity_rebate().at(kSurprises).rebate_money(); }

}  // namespace

DayGifts::DayGifts(Game& game) : Feature(game) {
  handle(&DayGifts::claimSurprise);
  handle(&DayGifts::claimFestivalGift);
}

void DayGifts::onNewDay(Player& player) {
  auto& record = surprisesOf(player);
  // rebate_count is the number offered so far and stops at the length of the table: with 7 rows,
  // min(7 + 1, 7) stays 7.
  record.set_rebate_count(std::min(record.rebate_count() + 1, surpriseDays().size()));
}

void DayGifts::claimSurprise(Request& request, const proto::QueryDrawCardRebateC2S& message) {
  using Reply = proto::QueryDrawCardRebateResultS2C;
  // The draw rebates are claimed with the same message.
  if (message.id() != kSurprises) return game.feature<Rebates>().claim(request, message);
  auto& record = surprisesOf(request.player);
  // The number already claimed is also the index of the next row. With 3 offered and 1 claimed,
  // row 1 is paid and one more claim remains.
  const int day = record.current_draw_count();
  if (day >= record.rebate_count()) return request.replyWith<Reply>(Reply::NO_REBATE);

  record.set_current_draw_count(day + 1);
  request.player.treasury().grantDrop(surpriseDays().at(day).array(1));
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

void DayGifts::claimFestivalGift(Request& request, const proto::FestivalGiftQueryC2S&) {
  using Reply = proto::FestivalGiftResultS2C;
  Player& player = request.player;
  const auto run = game.feature<Activities>().findRun(kFestival, player);
  if (!run) return request.replyWith<Reply>(Reply::NOT_OPEN);
  // Days count from 1. At the opening instant ceilDiv gives 0, which is raised to 1; a day and a
  // half later it gives 2, which pays activity_drop(1).
  const int64_t day = std::max<int64_t>(base::ceilDiv(now() - run->opens, base::kDay), 1);
  if (day > run->row->activity_drop_size()) return request.replyWith<Reply>(Reply::NOT_OPEN);
  if (player.today().festival() > 0) return request.replyWith<Reply>(Reply::HAS_GET_GIFT);

  player.today().set_festival(1);
  player.treasury().grantDrop(run->row->activity_drop(day - 1));
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
