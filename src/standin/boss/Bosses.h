#pragma once

#include "standin/core/Feature.h"

namespace Trelvonic::Record {
class WorldBosses_Boss;
class BossStanding_Entry;
}  // namespace Trelvonic::Record

namespace standin {

// The world bosses: their hours, the hit points that every player wears down together, the rivals whom the
// server plays, each player's cool-down after a fight and the gold that clears it.
class Bosses : public Feature {
public:
  using Window = record::WorldBosses_Boss;
  using Standing = record::BossStanding_Entry;

  // Seconds between a fight and the next, and between two hits of the rivals.
  static constexpr int64_t kCoolDown = 300;
  static constexpr int64_t kRivalPause = 20;
  // The rivals leave the last blow to the players.
  static constexpr int64_t kRivalsLeave = 500;
  static constexpr int kWhole = 10000;

  explicit Bosses(Game& game);

  bool isOpen(const cfg::BossInitDataConfig& boss) const;
  // Today's window of the boss, made when first asked for.
  Window& windowOf(const cfg::BossInitDataConfig& boss);
  Standing& standingOf(Player& player, int boss);
  static int64_t totalHpOf(const cfg::BossInitDataConfig& boss);
  // What is left of the hit points, in 1/10000; 1 while anything at all is left.
  static int shareOf(const cfg::BossInitDataConfig& boss, const Window& window);

  void onWorldTick() override;

private:
  void query(Request& request, const proto::BossQueryDataC2S&);
  void check(Request& request, const proto::BossFightCheckC2S& message);
  void fight(Request& request, const proto::BossFightReqC2S& message);
  void revive(Request& request, const proto::BossFightClearTimeC2S& message);
  void rank(Request& request, const proto::BossQueryRankC2S& message);

  void hitByRival(const cfg::BossInitDataConfig& boss, Window& window);
  // The damage done, and who did it.
  void wound(const cfg::BossInitDataConfig& boss, Window& window, int64_t player, const std::string& name,
             int64_t damage);
};

}  // namespace standin
