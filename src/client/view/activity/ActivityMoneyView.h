#pragma once

#include <array>

#include "client/model/activity/QuickMoney.h"
#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
}  // namespace engine

namespace client {

// Quick money's tab: the event's dates, the price and range of the next use, the player's gold and the
// uses left, and five digit wheels that stop one by one on the amount won.
class ActivityMoneyView : public ActivityTab {
public:
  explicit ActivityMoneyView(ActMenu menu = ActMenu::QUICK_MONEY);

  void showInfo();
  bool isBusy() const { return _isBusy; }
  const SlotWheels& wheels() const { return _wheels; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void onPay();
  void onReqUseQuickMoneyResult(const proto::ReqUseQuickMoneyResult& reply);
  void showResult(int64_t amount);
  void onTick();
  void showDigits();
  void clearFlourish();

  engine::Node* _body = nullptr;
  engine::Label* _leftTime = nullptr;
  std::array<engine::BitmapLabel*, SlotWheels::kWheels> _digits{};
  engine::Label* _maxMoney = nullptr;
  engine::Label* _minMoney = nullptr;
  engine::Label* _denote = nullptr;
  engine::Label* _current = nullptr;
  engine::Label* _leftNum = nullptr;
  engine::Button* _pay = nullptr;
  engine::Node* _content = nullptr;
  std::vector<engine::Node*> _flourish;
  SlotWheels _wheels;
  bool _isBusy = false;
  engine::Scheduler::Timer _timer;
};

}  // namespace client
