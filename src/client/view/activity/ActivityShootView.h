#pragma once

#include <array>
#include <vector>

#include "client/model/activity/ArcheryLottery.h"
#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

// The archery lottery's tab: twelve prize cells, the event's dates, three chests over the bar of shots, and
// one shot or ten. A shot runs a target cross round the cells, lands it on the prize and shoots an arrow;
// ten shots shoot ten arrows at random and then list what they won.
class ActivityShootView : public ActivityTab {
public:
  explicit ActivityShootView(ActMenu menu = ActMenu::BIG_WHEEL);

  void reqUseBigWheel(int times);
  void getState();
  void showItem();
  void startMove(const GainedItems& gains);
  void showHelp();
  void openChest(int chest);
  // A shot's reply, once the model has applied it.
  void onShot(const proto::ReqUseBigWheelResult& reply);

  bool isBusy() const { return _isBusy; }
  int64_t keptShots() const { return _shots; }
  const ArcheryRun& run() const { return _run; }
  int targetCell() const { return _target; }
  int arrowsLanded() const { return _arrowsLanded; }
  // The centre of a cell from 1, in the board's space.
  engine::Vec2 cellCentre(int cell) const;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void onChestClaimed(const proto::ReqBigWheelAwardResult& reply);
  void step();
  void endRun();
  void shootArrow(engine::Vec2 point);
  void arrowLanded(engine::Vec2 point);
  void afterArrow();
  void finishShot();
  void celebrate();
  engine::Vec2 randomPoint() const;
  void resetState();

  engine::Node* _body = nullptr;
  engine::Node* _board = nullptr;
  std::array<engine::Node*, ArcheryLottery::kCells> _items{};
  std::array<engine::Label*, ArcheryLottery::kCells> _names{};
  std::array<engine::Button*, ArcheryLottery::kChests> _chests{};
  std::array<engine::Label*, ArcheryLottery::kChests> _chestTimes{};
  engine::Label* _time = nullptr;
  engine::Label* _priceOne = nullptr;
  engine::Label* _priceTen = nullptr;
  engine::Button* _shootOne = nullptr;
  engine::Button* _shootTen = nullptr;
  engine::Button* _help = nullptr;
  engine::Node* _bar = nullptr;

  std::vector<ArcheryLottery::Cell> _cells;
  int64_t _shots = 0;
  bool _isBusy = false;
  ArcheryRun _run;
  GainedItems _gains;
  int _target = 0;
  int _arrowsLanded = 0;
  engine::Node* _cross = nullptr;
  engine::Scheduler::Timer _stepTimer;
  engine::Scheduler::Timer _arrowTimer;
};

}  // namespace client
