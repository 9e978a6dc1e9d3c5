/*
 * Sells the growth fund once and pays out its plans one by one. Both handlers work on the player's
 * VIP state: buying sets the ticket mark that claiming requires, and each claim moves the plan
 * counter forward by one.
 */
#include "standin/activity/GrowthFund.h"

#include "config/activity.pb.h"
#include "config/vip.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/recharge.pb.h"
#include "standin/core/Tables.h"
#include "standin/player/Treasury.h"

namespace standin {
namespace {

bool vipAllowsFund(const Player& player) { return vipRow(player.vipLevel()).vip_cultivate() > 0; }

}  // namespace

GrowthFund::GrowthFund(Game& game) : Feature(game) {
  handle(&GrowthFund::buy);
  handle(&GrowthFund::claim);
}

void GrowthFund::buy(Request& request, const proto::BuyVipTicketC2S&) {
  using Reply = proto::BuyVipTicketResultS2C;
  Player& player = request.player;
  auto& vip = *player.state().mutable_vip_state();
  // The order of the checks matters: the mark is tested before the spend, so a second purchase
  // costs nothing, and it is set only once the gold is taken.
  if (!vipAllowsFund(player)) return request.replyWith<Reply>(Reply::NOT_MONTH_VIP);
  if (vip.vip_ticket_state() > 0) return request.replyWith<Reply>(Reply::HAS_BUY_TICKET);
  if (!player.treasury().spend(Reward::gold(kPrice))) return request.replyWith<Reply>(Reply::NEED_MORE_MONEY);
  vip.set_vip_ticket_state(1);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

// Rebate rows are numbered in claim order, and the count of those claimed names the next.
void GrowthFund::claim(Request& request, const proto::AskForVipRebate&) {
  using Reply = proto::AskForVipRebateResult;
  Player& player = request.player;
  auto& vip = *player.state().mutable_vip_state();
  // Asked again at each claim, so having bought the fund is not enough if the VIP level does not
  // allow it.
  if (!vipAllowsFund(player)) return request.replyWith<Reply>(Reply::NeedMonthVip);
  if (vip.vip_ticket_state() <= 0) return request.replyWith<Reply>(Reply::NeedVipTicket);
  // With 2 claimed, row 3 is next. After the last plan no row is found, and the answer is the same
  // as for a level too low.
  const auto* plan = AllConfig::rebate().find(vip.receive_development_plan_gift_times() + 1);
  if (!plan || player.level() < plan->active_level()) return request.replyWith<Reply>(Reply::NeedLevel);
  player.treasury().grant(Reward::gold(plan->gain_gold()));
  vip.set_receive_development_plan_gift_times(vip.receive_development_plan_gift_times() + 1);
  vip.set_receive_development_plan_time(game.clock().now());
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
