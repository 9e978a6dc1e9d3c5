#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "schema/Messages.h"

namespace client {

class Boss;

// The road from a boss's fight screen into the battle, and what that screen keeps between visits.
class BossFight : public base::Owner {
public:
  BossFight();

  // The boss whose fight screen is open, or was last.
  const std::shared_ptr<Boss>& getTargetBoss() const { return _target; }
  void setTargetBoss(std::shared_ptr<Boss> boss) { _target = std::move(boss); }

  // Asks the server for a fight, if the line-up and the bags allow one. A quick fight starts by itself.
  void reqBattle(std::shared_ptr<Boss> boss, bool isQuick);

  // The gold for the n-th revive, from 1.
  static int64_t getReliveCost(int revive);
  // The heads that fly at the boss.
  const std::vector<int>& getAllCardHeaderPic();

  bool getPlusCardVisible() const { return _isPlusCardVisible; }
  void setPlusCardVisible(bool isVisible) { _isPlusCardVisible = isVisible; }

private:
  void onCheckBossFightResult(const proto::FightErrorBS2CS& reply);

  std::shared_ptr<Boss> _target;
  bool _isQuick = false;
  bool _isPlusCardVisible = true;
  std::vector<int> _headPictures;
};

}  // namespace client
