#pragma once

#include <cstdint>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The archery lottery: twelve prize cells, one shot or ten for gold, and three chests that open as the
// event's shots add up. Shots and claims are applied here, so one answered after its tab has gone still
// reaches the bags.
class ArcheryLottery : public base::Owner {
public:
  static constexpr int kCells = 12;
  static constexpr int kChests = 3;

  struct Cell {
    int type = 0;
    int configId = 0;
    int64_t count = 0;
  };

  ArcheryLottery();

  // The prizes of the cells from 1, as many as the tables fill, at most twelve.
  static std::vector<Cell> cells();
  static int64_t shotPrice();
  static int64_t shotsMade();
  // The shots that chest 1, 2 or 3 needs; 0 for a chest without a row.
  static int64_t chestCount(int chest);
  // What chest 1, 2 or 3 holds, as the reward popup lists it.
  static GainedItems chestRewards(int chest);
  // The shots of the last chest; the bar is full there.
  static int64_t barLength();
  // From 0 to 1.
  static float barScale(int64_t shots);

  // 1 or 10.
  void shoot(int times);
  // Chest 1, 2 or 3. Whether it is due, and whether it was claimed before, is the server's to say.
  void claimChest(int chest);

  // Both are heard once the reply's sync is applied.
  base::Signal<const proto::ReqUseBigWheelResult&>& shot() { return _shoot.replied(); }
  base::Signal<const proto::ReqBigWheelAwardResult&>& chestClaimed() { return _claim.replied(); }
  // What the last successful shot or claim brought, read before its sync was applied.
  const GainedItems& lastShotGains() const { return _shotGains; }
  const GainedItems& lastChestGains() const { return _chestGains; }

private:
  void onShot(const proto::ReqUseBigWheelResult& reply);
  void onChestClaimed(const proto::ReqBigWheelAwardResult& reply);

  GainedItems _shotGains;
  GainedItems _chestGains;
  // A shot has a busy flag of its own and shows no spinner; a chest's claim waits behind it.
  Request<proto::ReqUseBigWheelResult> _shoot;
  Request<proto::ReqBigWheelAwardResult> _claim;
};

// The target cross's run over the cells: four rounds of the loop, then the loop again up to the prize's
// cell, each stop shorter than the one before until the last ten, which slow down again.
class ArcheryRun {
public:
  // The order in which the cross visits the twelve cells, round the grid's rim and its middle row.
  static constexpr int kLoop[] = {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 8, 7, 6, 5};
  static constexpr int kRounds = 4;
  // In hundredths of a second, so that the steps add up exactly.
  static constexpr int kRestStop = 50;
  static constexpr int kShortening = 10;
  static constexpr int kShortest = 10;
  static constexpr int kQuickStop = 3;
  static constexpr int kLengthening = 5;
  static constexpr int kLongest = 200;
  static constexpr int kSlowLast = 10;
  // Without a cell to aim at, the cross runs as many rounds as this and ends where a round ends.
  static constexpr int kRoundsWithoutTarget = 8;

  // The path to the cell from 1; 0 for none.
  static std::vector<int> pathTo(int target);
  // The first cell that holds exactly this prize; 0 for none.
  static int targetOf(const std::vector<ArcheryLottery::Cell>& cells, const GainedItem& gain);

  void start(std::vector<int> path);
  // Moves to the next stop and gives its length in hundredths; false once the path is over, when the run is
  // back at rest.
  bool next();
  int cell() const { return isRunning() ? _path[_position] : 0; }
  // The length of the stop that has begun.
  int stopHundredths() const { return _stop; }
  bool isRunning() const { return _position >= 0; }
  int stops() const { return static_cast<int>(_path.size()); }
  void reset();

private:
  void planNextStop();

  std::vector<int> _path;
  int _position = -1;
  int _stop = kRestStop;
  int _nextStop = kRestStop;
};

}  // namespace client
