#include <gtest/gtest.h>

#include "client/model/card_bag/FormationBadge.h"

namespace client {
namespace {

// The tower's formation has no badge: a card that stands first in it shows the next one's, or none, so that a
// reused row never keeps another card's badge.
TEST(FormationBadge, IsTheFirstFormationThatHasAPicture) {
  using Formations = std::vector<proto::BattleIndex>;
  const std::pair<Formations, std::string> cases[] = {
      {{}, ""},
      {{proto::BATTLE_INDEX_BABLE}, ""},
      {{proto::BATTLE_INDEX_BABLE, proto::BATTLE_INDEX_PVP}, "#list_zheng.png"},
      {{proto::BATTLE_INDEX_NORMAL_2, proto::BATTLE_INDEX_PVP}, "#list_gong2.png"},
      {{proto::BATTLE_INDEX_RANK_MATCH}, "#list_jing.png"},
  };
  for (const auto& [formations, badge] : cases) EXPECT_EQ(formationBadgeOf(formations), badge) << badge;
}

}  // namespace
}  // namespace client
