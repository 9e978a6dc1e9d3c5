#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

class Boss;

// The two daily boss windows, in minutes of the day.
struct BossWindows {
  int open1 = 0;
  int open2 = 0;
  int close1 = 0;
  int close2 = 0;
};

// Every world boss, kept up to date by the server's announcements.
class BossList : public base::Owner {
public:
  using Bosses = std::vector<std::shared_ptr<Boss>>;

  BossList();

  void askForBossFight();

  const Bosses& getAllBoss() const { return _bossArray; }
  std::shared_ptr<Boss> getBossById(int id) const;
  // Those that are open or will open by the end of tomorrow, in the order of the list screen.
  Bosses getRecentBoss() const;
  // By state, the fighting last; within a state the longest wait first.
  static void sortBoss(Bosses& bosses);
  std::shared_ptr<Boss> getCurActiveBoss() const;

  const BossWindows& getBossOpenTime() const { return _windows; }
  bool isValidBossTime() const;
  bool getBossTipFlag() const;

  // After the model has taken them: a boss opened or closed, and a hit on a boss, by anyone.
  base::Signal<const std::shared_ptr<Boss>&>& stateChanged() { return _stateChanged; }
  base::Signal<const std::shared_ptr<Boss>&>& hit() { return _hit; }

private:
  void BossQueryDataResult(const proto::BossQueryDataResultS2C& reply);
  void updateBossState(const proto::BossFightStateS2C& push);
  void updateBossDamage(const proto::BossDamageNoticeS2C& push);
  void bossFightResult(const proto::BossFightResultS2C& push);

  Request<proto::BossQueryDataResultS2C> _query;
  Bosses _bossArray;
  BossWindows _windows;
  base::Signal<const std::shared_ptr<Boss>&> _stateChanged, _hit;
};

}  // namespace client
