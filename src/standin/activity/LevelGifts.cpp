/*
 * Pays level gifts from the sign-up bonus table. The player stores only how many were claimed, and
 * that count is the index into the sorted list, so each request pays exactly one gift.
 */
#include "standin/activity/LevelGifts.h"

#include <algorithm>
#include <vector>

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/player/Inventory.h"

namespace standin {
namespace {

constexpr int kLevelGiftType = 5;

// In level order; rows of one level keep the order of their ids.
std::vector<const cfg::SignupBonusConfig*> levelGifts() {
  std::vector<const cfg::SignupBonusConfig*> gifts;
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() == kLevelGiftType) gifts.push_back(&row);
  }
  // The order must stay the same between claims. A row added or moved below a player's count
  // shifts the list, so that a gift could be repeated or skipped.
  std::ranges::stable_sort(gifts, {}, &cfg::SignupBonusConfig::condition);
  return gifts;
}

}  // namespace

LevelGifts::LevelGifts(Game& game) : Feature(game) { handle(&LevelGifts::claim); }

void LevelGifts::claim(Request& request, const proto::AskForLevelReward&) {
  using Reply = proto::AskForLevelRewardResult;
  Player& player = request.player;
  const auto gifts = levelGifts();
  const int claimed = player.common().level_reward();
  // The size test comes first and guards the index. With gifts at levels 10, 10 and 20, a level 15
  // player can claim two and is then refused.
  if (claimed >= std::ssize(gifts) || gifts[claimed]->condition() > player.level())
    return request.replyWith<Reply>(Reply::FailedForLevel);

  const Rewards rewards = rewardsOfDrops(gifts[claimed]->bonus(), player.level());
  // Checked before the count moves, so the gift can still be claimed once there is room.
  if (player.inventory().bagTooSmallFor(rewards)) return request.replyWith<Reply>(Reply::BagNeedCleanUp);
  player.common().set_level_reward(claimed + 1);
  player.treasury().grant(rewards);
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
