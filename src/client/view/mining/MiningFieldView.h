#pragma once

#include <array>

#include "client/model/friend/FriendListener.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Layout;
class Node;
class TableView;
class TouchListener;
}  // namespace engine

namespace client {

class MiningController;
class MineHoleView;
class MiningCard;

// One mine: its eight holes on a field that is dragged sideways and, for the own mine, the workers, the
// earnings with the collect button and the fight reports. It is built once the mine has arrived, and built
// anew rather than refreshed.
class MiningFieldView : public ViewWithEave, public FriendInfoListener {
public:
  static constexpr int kWorkerCells = 8;

  explicit MiningFieldView(MiningController& delegate);

  void onHelpHandler() override;
  bool isBuilt() const { return _isBuilt; }
  MineHoleView* holeView(int slot) const { return _holes.at(slot - 1); }
  void onHoleTapped(const MineHoleView& hole);
  void showFriendInfo(FriendListType type) override;

private:
  void onEnter() override;
  void onExit() override;
  void loadLayout();
  void pollData();

  void initWorkerStrip();
  void fillWorkerCell(engine::Node& cell, int slot);
  void onWorkerTapped(int slot);
  void initReportList();
  void initEarnings();
  void initMineHole();

  void tapLockedHole(int slot);
  void openChallenge(const MineHoleView& hole);
  void showOccupant(int64_t ownerId);
  void openPicker(int use, int position);

  void earnBtnCallBack();
  void mineInfoBtnCallBack();
  void hidenfoBtnCallBack();
  void friendMineBtnCallBack();

  void listenToDrags();
  void glide();
  void moveFieldBy(float step);

  MiningController& _delegate;
  bool _isOwnMine = true;
  bool _isBuilt = false;
  engine::Layout* _layout = nullptr;
  engine::Node *_field = nullptr, *_fieldPicture = nullptr, *_workers = nullptr, *_earnings = nullptr,
               *_reports = nullptr, *_reportList = nullptr;
  engine::Button* _infoButton = nullptr;
  engine::Label *_mineName = nullptr, *_coin = nullptr, *_loyalty = nullptr;
  std::array<MineHoleView*, 8> _holes{};
  base::Weak<engine::Node> _reportCloser;
  base::Weak<engine::TableView> _workerList;
  float _dragStep = 0;
  engine::Timer _glide;
  int64_t _lookedUp = 0;
};

}  // namespace client
