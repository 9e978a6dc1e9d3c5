#pragma once

#include <cstdint>
#include <vector>

#include "client/model/package/SyncKeeper.h"

namespace client {

struct PlayerGains;

// What a fight dropped, in the order in which it is shown.
class FightDrops {
public:
  struct Drop {
    int configId = 0;
    int64_t count = 0;
    bool operator==(const Drop&) const = default;
  };

  // The sync is that of the fight's own reply, which tells the guild points.
  explicit FightDrops(HeldSync replySync) : _replySync(std::move(replySync)) {}

  // The gold and the card soul of a win, which join the next listing.
  void expect(const PlayerGains& gains);
  // Lists what the sync adds, and applies it. One that has been applied lists nothing.
  void take(const HeldSync& sync);
  void addTalentPoints(int points);
  // The bounty for ending another player's run of wins.
  void addStreakBonus(int streak);

  const std::vector<Drop>& all() const { return _drops; }
  // The config ids of the cards that deserve a reveal; they are also the first drops.
  const std::vector<int>& large() const { return _large; }

private:
  void add(int configId, int64_t count);
  void addCard(int configId);
  void addItems(const proto::ClientSync& sync);

  HeldSync _replySync;
  std::vector<Drop> _drops;
  std::vector<int> _large;
  int64_t _money = 0;
  int64_t _cardSoul = 0;
};

}  // namespace client
