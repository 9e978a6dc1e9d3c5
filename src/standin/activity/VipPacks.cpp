#include "standin/activity/VipPacks.h"

#include <algorithm>

#include "config/item.pb.h"
#include "config/vip.pb.h"
#include "protocol/activity.pb.h"
#include "standin/player/Inventory.h"
#include "standin/player/Treasury.h"

namespace standin {

VipPacks::VipPacks(Game& game) : Feature(game) { handle(&VipPacks::buy); }

// Every entry of the pack's drop is given, whatever the player's level. Nothing is taken on a refusal.
void VipPacks::buy(Request& request, const proto::BuyVipGiftC2S& ask) {
  using Reply = proto::BuyVipGiftResultS2c;
  Player& player = request.player;
  const int level = ask.vip_level();
  const auto* row = AllConfig::vipinitdata().find(level + 1);
  const auto* drop = row ? AllConfig::drop().find(row->vip_gift()) : nullptr;
  if (!drop || drop->drop_data_size() == 0) return request.replyWith<Reply>(Reply::SYSTEM_ERROR);
  if (player.vipLevel() < level) return request.replyWith<Reply>(Reply::NEED_VIP_LEVEL);
  auto& vip = *player.state().mutable_vip_state();
  if (std::ranges::find(vip.vip_level_gift(), level) != vip.vip_level_gift().end())
    return request.replyWith<Reply>(Reply::HAS_BUYED_GIFT);
  const Rewards rewards = rewardsOf(drop->drop_data());
  // The client checks the bags first; a pack that would not fit is refused whole.
  if (player.inventory().bagTooSmallFor(rewards)) return request.replyWith<Reply>(Reply::SYSTEM_ERROR);
  if (!player.treasury().spend(Reward::gold(row->vip_gift_price())))
    return request.replyWith<Reply>(Reply::NEED_MORE_MONEY);
  player.treasury().grant(rewards);
  vip.add_vip_level_gift(level);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
