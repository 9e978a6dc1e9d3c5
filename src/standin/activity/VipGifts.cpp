/*
 * Answers the claim of a VIP's daily gift: the refusals come first and change nothing, then the
 * rewards are granted and the claim is recorded.
 */
#include "standin/activity/VipGifts.h"

#include "config/vip.pb.h"
#include "protocol/activity.pb.h"
#include "standin/player/Inventory.h"

namespace standin {

VipGifts::VipGifts(Game& game) : Feature(game) { handle(&VipGifts::claim); }

void VipGifts::claim(Request& request, const proto::AskForVipGift&) {
  using Reply = proto::AskForVipGiftResult;
  Player& player = request.player;
  auto& vip = *player.state().mutable_vip_state();
  const int64_t now = game.clock().now();
  if (vip.end_time() <= now) return request.replyWith<Reply>(Reply::NeedVip);
  if (vip.last_receive_gift_time() > 0 && Clock::dayOf(vip.last_receive_gift_time()) == game.clock().today())
    return request.replyWith<Reply>(Reply::NoRightForToday);

  const auto& days = AllConfig::vipsignup();
  if (days.size() == 0) return request.replyWith<Reply>(Reply::UNKNOWN);
  // The running total picks the row, so the ids must run from 1 to size() without gaps: with 7
  // rows, a total of 9 gives 9 % 7 + 1 = 3.
  const int day = vip.total_receive_gift_times() % days.size() + 1;
  const Rewards rewards = rewardsOf(days.at(day).bonus());
  if (player.inventory().bagTooSmallFor(rewards)) return request.replyWith<Reply>(Reply::NeedCleanBags);

  player.treasury().grant(rewards);
  // This time is what refuses a second claim on the same day.
  vip.set_last_receive_gift_time(now);
  vip.set_total_receive_gift_times(vip.total_receive_gift_times() + 1);
  player.deeds().add(cfg::TAKE_VIP_GIFT);
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
