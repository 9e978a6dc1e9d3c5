#pragma once

#include "protocol/arena.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The real-time arena: its daily window, the players' scores and streaks, the tiers' rankings, searches
// that find a bot after a moment, and the fight that follows. The window's edges and the rankings are
// pushed to every player online.
class Arena : public Feature {
public:
  explicit Arena(Game& game);

  void onStart() override;
  void greet(Player& player) override;
  void onTick(Player& player) override;
  void onLogout(Player& player) override;
  void onNewDay(Player& player) override;

  // The searches that a player of that level and VIP level has each day before he buys more.
  static int searchesADay(int level, int vipLevel);
  // Seconds from a search to its match.
  static constexpr int64_t kMatchDelay = 3;

private:
  void query(Request& request, const proto::PVPArenaQueryC2S&);
  void search(Request& request, const proto::PVPArenaSearchC2S& message);
  void changeCard(Request& request, const proto::PVPArenaChangeCardC2S& message);
  void fight(Request& request, const proto::PVPArenaFightReqC2S& message);
  void buyChance(Request& request, const proto::PVPArenaBuyChanceC2S& message);

  bool isOpen() const;
  proto::PVPArenaData dataOf(Player& player);
  proto::PVPArenaRankS2C rankings();
  void tellWindow(Player& player);
  void match(Player& player);
  Player* findOpponent(Player& player);
  proto::PVPArenaTarget targetOf(Player& player, Player& opponent);
  proto::ArenaError::Word refusal(Player& player);
};

}  // namespace standin
