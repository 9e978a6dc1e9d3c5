/*
 * Lists a chapter's star chests from the config and works out the state of each from the player's
 * claimed awards and stars.
 */
#include "client/model/scenario/ChapterChests.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/player/Player.h"
#include "config/campaign.pb.h"
#include "protocol/player_state.pb.h"

namespace client {

std::vector<const cfg::chapter_awardConfig*> chestsOfChapter(int chapterId) {
  std::vector<const cfg::chapter_awardConfig*> chests;
  for (const auto& chest : AllConfig::chapter_award()) {
    // The pointers lead into the config table, which keeps ownership.
    if (chest.chapter() == chapterId) chests.push_back(&chest);
  }
  return chests;
}

ChestState chestState(const cfg::chapter_awardConfig& chest, int stars) {
  const auto isThis = [&](const auto& award) { return award.id() == chest.id(); };
  // Tested first, because a claimed chest still meets its star count. Unclaimed, a chest of 10
  // stars is claimable at 10 and locked at 9.
  if (std::ranges::any_of(player().getAllGetedAwards().chepter(), isThis)) return ChestState::Claimed;
  return chest.star() <= stars ? ChestState::Claimable : ChestState::Locked;
}

}  // namespace client
