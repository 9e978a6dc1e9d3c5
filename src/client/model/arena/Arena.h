#pragma once

#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/arena/ArenaPlayer.h"
#include "client/model/arena/ArenaSchedule.h"
#include "client/model/battle/BattleStart.h"

#include "protocol/arena.pb.h"

namespace client {

struct Gate;

namespace ArenaConfig {
inline constexpr char UPDATE_EVENT[] = "arena_update_event";
}

enum class ArenaState { ARENA_OPEN, ARENA_CLOSE };

// The arena screen or its preview, as the model sees them.
class ArenaListener {
public:
  virtual void updateView() = 0;
  // Only the arena screen searches.
  virtual void cancleSearch() {}

protected:
  ~ArenaListener() = default;
};

// The arena controller, as the model sees it.
class ArenaDelegate {
public:
  virtual void enterArenaBattle(const fight::ArenaMatch& match) = 0;

protected:
  ~ArenaDelegate() = default;
};

// The real-time arena: its hours, the player's record, the rankings, and the search for an opponent.
class Arena : public base::Service<Arena>, public base::Owner {
public:
  struct TierRanking {
    int rankId = 0;
    std::vector<ArenaPlayer> rankList;
  };

  Arena();

  // Forgets what belonged to the previous player.
  void reset();

  ArenaTime getLeftTime() const;
  int getRecentValidDayOffset() const;
  Gate CanOpenCheck() const;
  ArenaState getSeverState() const { return _serverState; }

  void reqPVPArenaQueryC2S();
  void reqPVPArenaSearchC2S(bool cancel = false);
  void reqPVPArenaBuyChanceC2S(int64_t cost);
  // A search bought at the price asked, once the player has agreed to it; short of gold, the offer to
  // recharge.
  void buySearch(int64_t price);
  void reqPVPArenaChangeCardC2S(const proto::CardPositions& cards);
  void reqPVPArenaFightReqC2S(const proto::CardPositions& cards);
  void updateSelfPVPArenaData(const proto::PVPArenaData& data);
  // The player left the game for the background: the search goes with the connection, which is made again.
  void dropConnection();

  bool getIsSearching() const { return _isSearching; }
  void setIsSearching(bool isSearching) { _isSearching = isSearching; }
  const std::optional<ArenaPlayer>& getSelfPlayer() const { return _selfPlayer; }
  // 0 or less: unranked.
  int getSelfRankNum() const { return _selfRankNum; }
  const std::vector<ArenaPlayer>& getRankList() const { return _rankList; }
  // What the preview shows while the arena is closed.
  const std::vector<TierRanking>& getLastRankLists() const { return _lastRankLists; }

  base::Signal<const proto::PVPArenaBuyChanceResultS2C&>& boughtChance() { return _buyChance.replied(); }

  ArenaListener* getArenaView() const { return _view.get(); }
  void setArenaView(base::Weak<ArenaListener> view) { _view = view; }
  ArenaDelegate* getDelegate() const { return _delegate.get(); }
  void setDelegate(base::Weak<ArenaDelegate> delegate) { _delegate = delegate; }

private:
  void onQueryResult(const proto::PVPArenaQueryResultS2C& reply);
  void onSearchResult(const proto::PVPArenaSearchResultS2C& reply);
  void onBuyChanceResult(const proto::PVPArenaBuyChanceResultS2C& reply);
  void onChangeCardResult(const proto::PVPArenaChangeCardResultS2C& reply);
  void onTargetChangeCard(const proto::PVPArenaTargetChangeCardS2C& push);
  void onPVPArenaFightResultS2C(const proto::PVPArenaFightResultS2C& reply);
  void onPVPArenaStateS2C(const proto::PVPArenaStateS2C& push);
  void onRank(const proto::PVPArenaRankS2C& push);

  void updateView();

  Request<proto::PVPArenaQueryResultS2C> _query;
  Request<proto::PVPArenaSearchResultS2C> _search;
  Request<proto::PVPArenaBuyChanceResultS2C> _buyChance;

  ArenaSchedule _schedule;
  std::optional<ArenaPlayer> _selfPlayer;
  int _selfRankNum = 0;
  std::vector<ArenaPlayer> _rankList;
  std::vector<TierRanking> _lastRankLists;
  ArenaState _serverState = ArenaState::ARENA_CLOSE;
  bool _isSearching = false;
  base::Weak<ArenaListener> _view;
  base::Weak<ArenaDelegate> _delegate;
};

}  // namespace client
