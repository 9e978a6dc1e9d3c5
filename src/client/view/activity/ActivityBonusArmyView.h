#pragma once

#include <optional>

#include "client/model/activity/FreeMeal.h"
#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// The free meal, twice a day inside the windows of the server's wall clock. The server decides whether
// the meal may be eaten; a timer keeps the button in step with the windows while the tab shows.
class ActivityBonusArmyView : public ActivityTab, public FreeMealListener {
public:
  explicit ActivityBonusArmyView(ActMenu menu = ActMenu::ARMY);

  void updateByMsgState(const proto::AskForCanEatPattyResult& reply,
                        std::optional<MealQuestion> asked) override;
  bool isClaimable() const;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void init();
  void fetchCallback();
  void eatPattyResult(const proto::EatPattyResult& reply);
  void countDownEatPattyTime();
  void onWindowTimer(FreeMeal::State armedIn);
  void setInfoByFetchState(bool isClaimable);
  bool isInsideAWindow() const;

  engine::Node* _body = nullptr;
  engine::Sprite* _meal = nullptr;
  engine::Button* _fetch = nullptr;
  engine::Node* _sparkles = nullptr;
  int _windows[4] = {};
  engine::Scheduler::Timer _timer;
};

}  // namespace client
