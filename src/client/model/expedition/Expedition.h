#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/battle/BattleStart.h"
#include "client/model/expedition/BattleReport.h"
#include "client/model/expedition/ExpeditionConfig.h"
#include "client/model/item/Reward.h"
#include "engine/core/Scheduler.h"

namespace client {

// The expedition controller and its screen, as the model sees them.
class ExpeditionListener {
public:
  virtual void updateView(bool showSearch) = 0;
  virtual void startPvpBattle(const fight::Raid& fight) = 0;

protected:
  ~ExpeditionListener() = default;
};

// The player's raids on other players. It exists from the first entry into the expedition screen.
class Expedition : public base::Service<Expedition>, public base::Owner {
public:
  using Players = std::vector<PVPBaseData>;
  using Award = proto::PVPAward;

  struct DailyAward {
    bool canClaim = false;
    int rank = 1;
  };
  // A tier of the awards for the score of a day; id 0 is no tier.
  struct ScoreTier {
    int id = 0;
    RewardList items;
  };
  // The next tier: its award and the score that reaches it.
  struct NextScoreTier {
    ScoreTier tier;
    int score = 0;
  };

  // The first tier by id whose range holds the score, with its award at the player's level.
  static ScoreTier scoreTierOf(int score);
  // The tier after that one, when there is one.
  static std::optional<NextScoreTier> nextScoreTier(const ScoreTier& tier);

  Expedition();

  // Without `force`, only until the first answer has come.
  void reqPVPQueryDataC2S(bool force = false);
  void reqRanks();
  void reSearchPvpTarget();
  // Without a target, against the one that the search found.
  void checkPVPFight(std::optional<int64_t> target = {},
                     ExpeditionConfig::ChallengeType type = ExpeditionConfig::challengeTypeNormal);
  void reqPVPAwardC2S();
  DailyAward checkHasAward() const;
  void parsePvpDataSyncCommon(const proto::PVPDataSyncCommon& common);

  // The time in which the target found may be attacked.
  void startTimeCountDown(int seconds);
  void stopTimeCountDown();
  int getLeftTime() const { return _leftTime; }
  // A search is out and neither its answer nor the spinner's time-out has come.
  bool isSearchPending() const { return _search.pending() && _searchWait.isActive(); }

  bool getPVPQueryFlag() const { return _hasQueried; }
  const std::optional<PVPBaseData>& getSelfPvpBaseData() const { return _self; }
  const std::optional<PVPBaseData>& getPvpTarget() const { return _target; }
  const Players& getEnemys() const { return _enemys; }
  const Players& getHeroRanks() const { return _heroRanks; }
  const Players& getPopularityRanks() const { return _popularityRanks; }
  const Players& getKeepWinRanks() const { return _keepWinRanks; }
  const std::vector<BattleReport>& getReports() const { return _reports; }
  const std::vector<Award>& getAwards() const { return _awards; }
  std::optional<int> getKeepAward() const { return _keepAward; }
  int64_t getSeasonChangeTime() const { return _seasonChangeTime; }

  bool getHasNewReport() const { return _hasNewReport; }
  void setHasNewReport(bool hasNewReport) { _hasNewReport = hasNewReport; }
  bool getIsRankChanged() const { return _isRankChanged; }
  // The screen has shown the rise: the present rank becomes the last one.
  void acknowledgeRankChange();

  // What the result screen shows of the last raid. That screen applies the sync.
  const std::optional<BattleReport>& getAttackReport() const { return _attackReport; }
  int getStopKeepWin() const { return _stopKeepWin; }
  HeldSync getFightResultClientSync() const;

  ExpeditionListener* getDelegate() const { return _delegate.get(); }
  void setDelegate(base::Weak<ExpeditionListener> delegate) { _delegate = delegate; }

private:
  void onQueryDataResult(const proto::PVPQueryDataResultS2C& reply);
  void onQueryTargetResult(const proto::PVPQueryTargetResultS2C& reply);
  void onFightCheckResult(const proto::FightErrorBS2CS& reply);
  void onFightResult(const proto::PVPFightResultS2C& reply);
  void onAwardResult(const proto::PVPAwardResultS2C& reply);
  void onCalculateResult(const proto::PVPCalculateResultS2C& push);
  void onQueryRankResult(const proto::PVPQueryRankResultS2C& reply);

  void replaceSelf(const proto::PlayerPVPBaseInfo& record);
  void updateSelf(const proto::PlayerPVPBaseInfo& record);
  void addReport(const proto::PVPReport& report);
  void updateView(bool showSearch = false);

  Request<proto::PVPQueryDataResultS2C> _query;
  Request<proto::PVPQueryTargetResultS2C> _search;
  Request<proto::FightErrorBS2CS> _fightCheck;
  Request<proto::PVPAwardResultS2C> _award;
  Request<proto::PVPQueryRankResultS2C> _ranks;
  engine::Scheduler::Timer _countdown;
  engine::Scheduler::Timer _searchWait;

  std::optional<PVPBaseData> _self;
  std::optional<PVPBaseData> _target;
  Players _enemys;
  Players _heroRanks;
  Players _popularityRanks;
  Players _keepWinRanks;
  std::vector<BattleReport> _reports;
  std::vector<Award> _awards;
  std::optional<int> _keepAward;
  int64_t _seasonChangeTime = 0;
  std::optional<BattleReport> _attackReport;
  int _stopKeepWin = 0;
  int _leftTime = 0;
  bool _hasQueried = false;
  bool _hasNewReport = false;
  bool _isRankChanged = false;
  bool _isChallenge = false;
  base::Weak<ExpeditionListener> _delegate;
};

}  // namespace client
