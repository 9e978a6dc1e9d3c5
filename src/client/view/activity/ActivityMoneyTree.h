#pragma once

#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Timelines;
}  // namespace engine

namespace client {

// The money tree's tab: the day's shakes, the price of the next, what it gives and the chance of a burst.
// The tree sways and coins fall while shakes are answered; a burst adds a halo and its word.
class ActivityMoneyTree : public ActivityTab {
public:
  explicit ActivityMoneyTree(ActMenu menu = ActMenu::MONEY_TREE);

  void updateInfo();
  bool isPlaying() const { return _isPlaying; }
  bool showsBurst() const { return _halo != nullptr; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void startCharge();
  void chargeResult(const proto::UseMoneyTreeResult& reply);
  void startPlayAnim(bool isBurst);
  void stopPlayAnim();
  void playFinishCallback();

  engine::Node* _body = nullptr;
  engine::Node* _coinAnim = nullptr;
  engine::Label* _costMoney = nullptr;
  engine::Label* _gainCoin = nullptr;
  engine::Label* _count = nullptr;
  engine::Label* _hitRate = nullptr;
  engine::Button* _charge = nullptr;
  engine::Sprite* _tree = nullptr;
  engine::Timelines* _timelines = nullptr;
  // The halo of a burst turns behind the tree.
  engine::Node* _haloPlace = nullptr;
  engine::Node* _halo = nullptr;
  bool _isPlaying = false;
  engine::Scheduler::Timer _stopTimer;
};

}  // namespace client
