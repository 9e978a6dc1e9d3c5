/*
 * Reads the lottery's prizes, price and chests from the config tables, sends shots and chest
 * claims, and plans the cross's run over the cells. A shot's gain is matched to a cell by
 * targetOf, pathTo turns that cell into a list of stops, and start and next walk the list while
 * planNextStop sets the pace. Cells are numbered from 1 throughout, and 0 stands for no cell.
 */
#include "client/model/activity/ArcheryLottery.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/RewardEntry.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Sorted by id because the cells' numbering and the bar's last chest depend on the order.
template <class Row>
std::vector<const Row*> byId(schema::Table<Row> table) {
  std::vector<const Row*> rows;
  for (const Row& row : table) rows.push_back(&row);
  std::ranges::sort(rows, {}, [](const Row* row) { return row->id(); });
  return rows;
}

}  // namespace

ArcheryLottery::ArcheryLottery()
    : _shoot(this, &ArcheryLottery::onShot, RequestWait::None),
      _claim(this, &ArcheryLottery::onChestClaimed) {}

// One wheel row can fill several cells, as each entry of its first_drop takes one. A row whose
// drop is missing leaves no gap: the next prize moves up into its number.
std::vector<ArcheryLottery::Cell> ArcheryLottery::cells() {
  std::vector<Cell> cells;
  for (const cfg::BigWheelConfig* row : byId(AllConfig::bigwheel())) {
    const auto* drop = AllConfig::drop().find(row->first_drop());
    if (!drop) continue;
    for (const cfg::IntArray& entry : drop->drop_data()) {
      if (std::ssize(cells) == kCells) return cells;
      const Reward prize = Reward::from(entry);
      cells.push_back({prize.type, prize.configId, prize.count});
    }
  }
  return cells;
}

int64_t ArcheryLottery::shotPrice() {
  const auto* first = AllConfig::bigwheel().find(1);
  return first ? first->quick_money_cost() : 0;
}

int64_t ArcheryLottery::shotsMade() {
  return Activity::Instance().schedule().getActProgress(ACT_ID_BIG_WHEEL);
}

int64_t ArcheryLottery::chestCount(int chest) {
  const auto* row = AllConfig::bigwheel_award().find(chest);
  return row ? row->count() : 0;
}

GainedItems ArcheryLottery::chestRewards(int chest) {
  GainedItems rewards;
  const auto* row = AllConfig::bigwheel_award().find(chest);
  if (!row) return rewards;
  for (const int dropId : row->bonus()) {
    const auto* drop = AllConfig::drop().find(dropId);
    if (!drop) continue;
    for (const cfg::IntArray& entry : drop->drop_data()) {
      if (auto shown = displayEntryOf(Reward::from(entry))) rewards.push_back(*shown);
    }
  }
  return rewards;
}

int64_t ArcheryLottery::barLength() {
  const auto rows = byId(AllConfig::bigwheel_award());
  // The row with the highest id sets the length, so it must also be the chest that needs the most
  // shots.
  return rows.empty() ? 0 : rows.back()->count();
}

float ArcheryLottery::barScale(int64_t shots) {
  const int64_t length = barLength();
  // Keeps an empty table from causing a division by zero. With a length of 200, 50 shots give 0.25
  // and 250 give 1.
  if (length <= 0) return 0;
  return std::min(1.f, static_cast<float>(shots) / static_cast<float>(length));
}

void ArcheryLottery::shoot(int times) {
  proto::ReqUseBigWheel request;
  request.set_times(times);
  _shoot.send(request);
}

void ArcheryLottery::claimChest(int chest) {
  proto::ReqBigWheelAward request;
  // The server is told the chest's shot count, not its number; a chest without a row sends 0.
  request.set_var(static_cast<int>(chestCount(chest)));
  _claim.send(request);
}

void ArcheryLottery::onShot(const proto::ReqUseBigWheelResult& reply) {
  // Cleared before the state is checked, so a refused shot leaves no earlier gains behind.
  _shotGains.clear();
  if (reply.state() == reply.Success) _shotGains = package().getGainedItemsExt(reply.client_sync());
}

void ArcheryLottery::onChestClaimed(const proto::ReqBigWheelAwardResult& reply) {
  _chestGains.clear();
  if (reply.state() == reply.Success) _chestGains = package().getGainedItemsExt(reply.client_sync());
}

// For target 8 the path has 4 * 16 stops and then 1, 2, 3, 4, 8, so 69 in all. Cell 8 comes twice
// in the loop, and the run ends at its first visit. A target outside the loop gives 8 * 16 = 128
// stops, ending on cell 5.
std::vector<int> ArcheryRun::pathTo(int target) {
  std::vector<int> path;
  const bool aims = std::ranges::find(kLoop, target) != std::end(kLoop);
  const int rounds = aims ? kRounds : kRoundsWithoutTarget;
  for (int round = 0; round < rounds; ++round) path.insert(path.end(), std::begin(kLoop), std::end(kLoop));
  if (!aims) return path;
  for (const int cell : kLoop) {
    path.push_back(cell);
    if (cell == target) break;
  }
  return path;
}

int ArcheryRun::targetOf(const std::vector<ArcheryLottery::Cell>& cells, const GainedItem& gain) {
  if (gain.configId == 0) return 0;
  for (int i = 0; i < std::ssize(cells); ++i) {
    // The type is not compared. Of two equal cells the first wins.
    if (cells[i].configId == gain.configId && cells[i].count == gain.count) return i + 1;
  }
  return 0;
}

void ArcheryRun::start(std::vector<int> path) {
  _path = std::move(path);
  if (_path.empty()) return reset();
  _position = 0;
  _stop = kRestStop;
  planNextStop();
}

// Sets the length of the stop after the current one, so _position and _stop must be up to date
// first. On a path of 69 the stops last 50, 40, 30, 20, 10 and then 3 until ten remain; those grow
// by 5 from 8 to 53.
void ArcheryRun::planNextStop() {
  const int beyond = static_cast<int>(_path.size()) - 1 - _position;
  if (beyond > kSlowLast) {
    _nextStop = _stop - kShortening;
    if (_nextStop < kShortest) _nextStop = kQuickStop;
  } else {
    _nextStop = std::min(_stop + kLengthening, kLongest);
  }
}

bool ArcheryRun::next() {
  if (!isRunning()) return false;
  // The last stop has been shown, so the run goes back to rest and cell() gives 0 again.
  if (_position + 1 >= std::ssize(_path)) {
    reset();
    return false;
  }
  ++_position;
  _stop = _nextStop;
  planNextStop();
  return true;
}

void ArcheryRun::reset() {
  _path.clear();
  _position = -1;
  _stop = kRestStop;
  _nextStop = kRestStop;
}

}  // namespace client
