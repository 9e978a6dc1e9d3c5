#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/rank_match/RankMatchReport.h"
#include "schema/Messages.h"

namespace client {

// The ladder screen, as the model sees it.
class RankMatchListener {
public:
  virtual void updateView() = 0;

protected:
  ~RankMatchListener() = default;
};

// The ranked ladder: the player's place, the opponents on offer and the reports.
class PvpRankMatch : public base::Service<PvpRankMatch>, public base::Owner {
public:
  PvpRankMatch();

  // Asks for everything that the ladder screen shows.
  void init();
  bool getHasInited() const { return _hasInited; }

  void reqPVPRankMatchQueryC2S();
  void reqPVPRankMatchSearchC2S(bool showSpinner = true);
  void reqRankInformation();
  void reqPVPRankMatchFightCheckC2S(const RankMatchPlayer& opponent);
  void reqPVPRankMatchFightReqC2S(const proto::CardPositions& cards);
  // With an opponent, these go on to the fight check.
  void reqPVPRankMatchClearCDC2S(const RankMatchPlayer* opponent = nullptr);
  void reqPVPRankMatchBuyCountC2S(const RankMatchPlayer* opponent = nullptr);

  const std::optional<RankMatchPlayer>& getSelfPlayer() const { return _selfPlayer; }
  // Empty until the first search has been answered; a search may also find nobody.
  const std::vector<RankMatchPlayer>& getTargetPlayers() const { return _targetPlayers; }
  bool hasTargetPlayers() const { return _hasTargetList; }
  const std::vector<RankMatchReport>& getRepotrs() const { return _reports; }
  // The report of the player's latest challenge, which its result sheet reads.
  const std::optional<RankMatchReport>& getLastFightReport() const { return _lastFight; }
  // The seconds until the player may fight again.
  int64_t getCooldownLeft() const;

  // How far the report list was scrolled when one of its fights was replayed.
  std::optional<float> getReportListContentOffset() const { return _reportListContentOffset; }
  void setReportListContentOffset(std::optional<float> offset) { _reportListContentOffset = offset; }

  RankMatchListener* getView() const { return _view.get(); }
  void setView(base::Weak<RankMatchListener> view) { _view = view; }
  void updateView();

private:
  void onQueryResult(const proto::PVPRankMatchQueryResultS2C& reply);
  void onSearchResult(const proto::PVPRankMatchSearchResultS2C& reply);
  void onFightCheckResult(const proto::FightErrorBS2CS& reply);
  void onFightResult(const proto::PVPRankMatchFightResultS2C& reply);
  void onSync(const proto::PVPRankMatchSyncS2C& push);
  template <class Reply>
  void onPaid(const Reply& reply);

  void aimAt(const RankMatchPlayer* opponent);
  void checkFight();
  void updateSelf(const proto::PVPRankMatchPlayer& record);
  void refreshTopRanksIfAmongThem();

  Request<proto::PVPRankMatchQueryResultS2C> _query;
  Request<proto::PVPRankMatchSearchResultS2C> _search;
  Request<proto::FightErrorBS2CS> _fightCheck;
  Request<proto::PVPRankMatchFightResultS2C> _fight;
  Request<proto::PVPRankMatchClearCDResultS2C> _clearCooldown;
  Request<proto::PVPRankMatchBuyCountResultS2C> _buyCount;
  std::optional<RankMatchPlayer> _selfPlayer;
  std::vector<RankMatchPlayer> _targetPlayers;
  std::vector<RankMatchReport> _reports;
  std::optional<RankMatchReport> _lastFight;
  std::optional<int64_t> _targetId;
  std::optional<float> _reportListContentOffset;
  bool _hasInited = false;
  bool _hasTargetList = false;
  bool _hasReportList = false;
  base::Weak<RankMatchListener> _view;
};

}  // namespace client
