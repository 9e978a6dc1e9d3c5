#pragma once

#include <set>

#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class MineAward;
class MineCard;
class MineUpdate;
class RelationRecord;
}  // namespace Trelvonic::Protocol

namespace standin {

// The players' mines. Each is kept as the part `proto::InteractPlayerBase`: its open holes in position order
// with their occupants, its owner's workers, and what it has earned. A worker that works stands both in its
// owner's list and in the hole, with the same record. The made-up players keep workers too, and send them to
// free holes of their friends and of each other.
class Mines : public Feature {
public:
  explicit Mines(Game& game);

  void onStart() override;
  void onCreate(Player& player) override;
  void onLogin(Player& player) override;
  void onWorldTick() override;

  // Worker slots, by the official rank that the achievement points reach.
  static int workerSlotsOf(const Player& player);
  // The free and the open holes of the player's mine, as a friend row shows them.
  static void describeHoles(const Player& owner, proto::RelationRecord& record);
  // What a shift of this many seconds in that owner's mine earns the worker's owner.
  static proto::MineAward earningsOf(const Player& worker, const Player& owner, int64_t duration);

private:
  void query(Request& request, const proto::InteractQueryDataC2S& message);
  void changeCard(Request& request, const proto::InteractChangeCardC2S& message);
  void tryWork(Request& request, const proto::InteractCardTryWorkC2S& message);
  void quickWork(Request& request, const proto::InteractCardTryWorkC2S& message);
  void fight(Request& request, const proto::InteractCardFightC2S& message);
  void addHole(Request& request, const proto::InteractAddMinesPosC2S& message);
  void collect(Request& request, const proto::InteractGetCoinC2S& message);

  // Puts an idle worker into a free hole, and fills the update of its owner.
  void startWork(Player& worker, proto::MineCard& record, Player& owner, int hole, int64_t duration,
                 proto::MineUpdate& update);
  // Ends every shift that is over, pays for it and tells both sides.
  void finishShifts(Player& worker);
  void staffMadeUpMines();
  void sendMadeUpWorkers(Player& madeUp);

  // Players who have sent workers out, so that a tick costs what they need, however many players are stored.
  // It may hold more than it should (a player whose workers came home, a change rolled back), never less.
  std::set<int64_t> _atWork;
};

}  // namespace standin
