#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

class Boss;

// The road from a boss's fight screen into the battle, the screen's revive and ranking, and what that
// screen keeps between visits. Replies change the bosses here, so that one that comes after its screen has
// gone is not lost.
class BossFight : public base::Owner {
public:
  using Check = proto::FightErrorBS2CS;
  using Revive = proto::BossFightClearTimeResultS2C;
  using Ranking = proto::BossQueryRankResultS2C;

  BossFight();

  // The boss whose fight screen is open, or was last.
  const std::shared_ptr<Boss>& getTargetBoss() const { return _target; }
  void setTargetBoss(std::shared_ptr<Boss> boss) { _target = std::move(boss); }

  // Asks the server for a fight, if the line-up and the bags allow one. A quick fight starts by itself.
  void reqBattle(std::shared_ptr<Boss> boss, bool isQuick);
  // Clears the cool-down for gold.
  void revive(std::shared_ptr<Boss> boss);
  void askForRanking(std::shared_ptr<Boss> boss);

  // After the boss has been brought up to date, and the gold taken.
  base::Signal<const Revive&>& revived() { return _revive.replied(); }
  base::Signal<const Ranking&>& ranked() { return _rank.replied(); }
  // The boss that a reply of either concerns.
  const std::shared_ptr<Boss>& getRevivedBoss() const { return _reviving; }
  const std::shared_ptr<Boss>& getRankedBoss() const { return _ranking; }

  // The gold for the n-th revive, from 1.
  static int64_t getReliveCost(int revive);
  // The heads that fly at the boss.
  const std::vector<int>& getAllCardHeaderPic();

  bool getPlusCardVisible() const { return _isPlusCardVisible; }
  void setPlusCardVisible(bool isVisible) { _isPlusCardVisible = isVisible; }

private:
  void onCheckBossFightResult(const Check& reply);
  void onRevived(const Revive& reply);
  void onRanked(const Ranking& reply);

  Request<Check> _check;
  Request<Revive> _revive;
  Request<Ranking> _rank;
  std::shared_ptr<Boss> _target, _reviving, _ranking;
  bool _isQuick = false;
  bool _isPlusCardVisible = true;
  std::vector<int> _headPictures;
};

}  // namespace client
