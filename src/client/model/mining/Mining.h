#pragma once

#include <array>
#include <memory>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/mining/MineRecords.h"
#include "client/model/mining/MiningListener.h"
#include "protocol/mining.pb.h"

namespace client {

class Card;
class MiningCard;

// Mining in friends' mines: the requests, their replies, and the mine that the player is looking at.
class Mining : public base::Service<Mining>, public base::Owner, public MineRecords {
public:
  enum class HoleState { Locked = 1, Open, Occupied };
  enum class SortType { None, Up, Down };

  struct QuickWorkConfig {
    int time = 1;  // A row of `mineinitdata`.
    SortType workSortType = SortType::Up;
    SortType minerSorType = SortType::Up;
  };

  struct Earnings {
    int64_t coin = 0;
    int64_t loyalty = 0;
  };

  static constexpr int kHoleCount = 8;

  Mining();

  // Positions count from 0, durations are seconds.
  void reqBasedataWithUserId(int64_t ownerId);
  void InteractChangeCardC2S(int cardId, int replacedWorkerId);
  void InteractCardTryWorkC2S(int cardId, int64_t ownerId, int position, int64_t duration);
  void InteractCardFightC2S(int cardId, int64_t ownerId, int position, int64_t duration);
  void InteractAddMinesPosC2S();
  void InteractGetCoinC2S();

  // The mine on view. No id, 0, or no name stands for the player.
  void setUserId(std::optional<int64_t> ownerId);
  void setUserName(std::string name);
  int64_t getUserId() const { return _viewedId; }
  const std::string& getUserName() const { return _viewedName; }
  bool getIsMyMining() const { return _isOwnMineViewed; }
  const proto::InteractPlayerBase* getViewedMine() const;
  MiningListener* getControl() const { return _control.get(); }
  void setControl(base::Weak<MiningListener> control);

  // Slots count from 1.
  HoleState getMineHoleStateWithIndex(int slot) const;
  void setMineHoleStateWithIndex(int slot, HoleState state);
  // Takes the states from the mine on view.
  void deriveHoleStates();

  // Fresh copies on every call.
  std::vector<std::shared_ptr<MiningCard>> getWorkCards() const;
  std::vector<std::shared_ptr<Card>> getIdelWorkCards() const;
  // The inventory's cards that may fill a worker slot, led by the one that is in it.
  static std::vector<std::shared_ptr<Card>> getAllCardData(int currentWorkerId);
  bool hasNewEvent() const;

  // In gold.
  static int getAddMinerPosCostMoneyWithIndex(int hole);
  // The official rank that first gives exactly so many worker slots; empty when none does.
  static std::string getOfficialNameWithPos(int slots);
  // What a shift of this `mineinitdata` row would earn in the friend's mine.
  Earnings getRewardByTime(int time) const;

  const std::optional<QuickWorkConfig>& getMinerConfig() const { return _quickWork; }
  void saveMinerConfig(QuickWorkConfig config) { _quickWork = config; }
  // Lets the server place every idle worker.
  void quickWork();

  bool getPkisWin() const { return _hasWonFight; }
  // A challenge is out and its answer has not come.
  bool isFightPending() const { return _fight.pending(); }
  base::Signal<const proto::InteractCardFightResultS2C&>& fought() { return _fight.replied(); }
  int getPkTargetCardConfigId() const { return _fightTargetConfigId; }
  void setPkTargetCardConfigId(int configId) { _fightTargetConfigId = configId; }

private:
  void onInteractQueryDataResultS2C(const proto::InteractQueryDataResultS2C& reply);
  void onChangeCardResult(const proto::InteractChangeCardResultS2C& reply);
  void onTryWorkResult(const proto::InteractCardTryWorkResultS2C& reply);
  void onFightResult(const proto::InteractCardFightResultS2C& reply);
  template <class Message>
  void applyUpdateOf(const Message& message);
  template <class Reply>
  void applyIfGranted(const Reply& reply);
  void parseUpdataMsg(const proto::MineUpdate& update);
  void rebuildScreen();
  int countIdleWorkers() const;

  // The duel plays while the player waits, and the picker shows the spinner itself.
  Request<proto::InteractCardFightResultS2C> _fight;
  int64_t _viewedId = 0;
  std::string _viewedName;
  bool _isOwnMineViewed = true;
  base::Weak<MiningListener> _control;
  bool _hasScreenBeenEntered = false;
  std::array<HoleState, kHoleCount> _holeStates;
  std::optional<QuickWorkConfig> _quickWork;
  bool _isQuickRequest = false;
  bool _hasWonFight = false;
  int _fightTargetConfigId = 0;
};

}  // namespace client
