#pragma once

#include <memory>

#include "client/model/boss/Boss.h"
#include "client/view/activity/ActivityTab.h"
#include "client/view/component/BaseView.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
class Sprite;
class Button;
}  // namespace engine

namespace client {

// One boss of the list: its picture and name plate, a badge of its state, a countdown to its opening or its
// close, and the button that joins the fight.
class ActivityBossListItem : public BaseView {
public:
  explicit ActivityBossListItem(std::shared_ptr<Boss> boss);

  // The list, whose hall opens the fight.
  void setDelegate(base::Weak<ActivityTab> list) { _list = std::move(list); }

  void updateByState(BossState state);
  // Counts the left time down, second by second, and moves the boss on when it runs out.
  void CountDownTime();
  const std::shared_ptr<Boss>& getBoss() const { return _boss; }
  int64_t getLeftTime() const { return _leftTime; }

  // Over a day as whole days, rounded up; otherwise hours, minutes and seconds.
  static std::string formatLeftTime(int64_t seconds);

private:
  void showPictures(BossState state);
  void tick();
  void joinInCallback();

  std::shared_ptr<Boss> _boss;
  int64_t _leftTime = 0;
  engine::Timer _timer;
  engine::Node *_bg = nullptr, *_card = nullptr, *_nameLevel = nullptr, *_grayLayer = nullptr;
  engine::Label *_preTime = nullptr, *_leftTimeLabel = nullptr;
  engine::Sprite *_notOpen = nullptr, *_fighting = nullptr, *_death = nullptr, *_waiting = nullptr;
  engine::Button *_joinIn = nullptr, *_look = nullptr;
  base::Weak<ActivityTab> _list;
};

}  // namespace client
