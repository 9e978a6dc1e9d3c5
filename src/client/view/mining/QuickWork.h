#pragma once

#include <array>

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
class Layout;
class Node;
}  // namespace engine

namespace client {

class MiningSwitch;

// Sends every idle worker out at once: the player picks the length of the work and the two orders, by the
// workers' level and by the level of the mines' owners, and the server places them.
class QuickWork : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFifthSize;
  static constexpr int kTimes = 4;
  static constexpr int kDim = 200;
  // Only its return and its confirm end it.
  static constexpr bool kClosesOnTapBeside = false;

  QuickWork();

  int selectedTime() const { return _time; }
  bool isSwitchOn(int which) const;

private:
  void selectTime(int time);
  void showPair(int which, bool isUp);
  void oneKeyResetBtnCallBack();
  void onConfigCallBack();

  engine::Layout* _layout = nullptr;
  int _time = 1;
  std::array<MiningSwitch*, 2> _switches{};
  std::array<engine::Node*, kTimes> _marks{};
  std::array<engine::Label*, kTimes> _labels{};
};

}  // namespace client
