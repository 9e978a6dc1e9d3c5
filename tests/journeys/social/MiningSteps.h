#pragma once

#include <set>

#include "config/card.pb.h"
#include "protocol/mining.pb.h"
#include "schema/AllConfig.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"

// The set-up of the mining journeys that other journeys need too: a made-up friend and idle workers.
namespace client::mining {

using Mine = proto::InteractPlayerBase;

inline constexpr char kFriendName[] = "江东猛虎";
inline constexpr int kWorkerLevel = 30;

inline standin::Player& madeUpFriend(standin::Player& player) {
  standin::Player& other = *player.game().players().findByNickname(kFriendName);
  player.part<record::Friends>().add_friend_id(other.id());
  other.part<record::Friends>().add_friend_id(player.id());
  return other;
}

// Reserves of different generals become idle workers, strong enough to win a duel.
inline void appointReserves(standin::Player& player, int count) {
  auto& mine = player.part<Mine>();
  std::set<int> roots;
  for (auto& card : *player.state().mutable_card()->mutable_card()) {
    if (mine.card_size() >= count) break;
    const int root = schema::AllConfig::unit().at(card.config_id()).unit_root();
    if (card.is_active() || !roots.insert(root).second) continue;
    standin::addExperience(card, standin::experienceAt(kWorkerLevel));
    card.set_state(proto::Card::MINE_NORMAL);
    auto& worker = *mine.add_card();
    worker.set_ower(player.id());
    worker.set_card(card.id());
    *worker.mutable_info() = card;
  }
}

}  // namespace client::mining
