#pragma once

#include <map>

#include "client/model/activity/MonthlySignIn.h"
#include "client/view/activity/ActivityTab.h"

namespace engine {
class Label;
}

namespace client {

// The month's sign-in calendar: a cell for each day that has rewards, signed in order one a day, and the
// rewards of the chosen day beneath.
class ActivitySignInView : public ActivityTab {
public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 5;

  explicit ActivitySignInView(ActMenu menu = ActMenu::DAILY_SIGNIN);

  int highlighted() const { return _highlighted; }
  int drawnCells() const { return _drawn; }
  // Cell `i` from 1, as the player sees it; null beyond the drawn cells.
  engine::Node* cell(int i) const;
  bool isCanSignShown() const { return _canSign != nullptr; }

protected:
  void onEnter() override;

private:
  void init();
  void drawCell(int i, int signedCount, bool isSignedToday);
  void markSigned(int i);
  engine::Vec2 cellCentre(int i) const;
  // The cell under a point of the screen, from 1; 0 when it is none of the drawn ones.
  int cellAt(engine::Vec2 point) const;
  void registerTouches();
  void highlight(int i);
  void showRewards(const RewardList& rewards);
  void checkSignIn(int i);
  void onSigned(const MonthlySignIn::Reply& reply);

  engine::Node* _body = nullptr;
  engine::Node* _grid = nullptr;
  engine::Node* _rewardArea = nullptr;
  engine::Node* _arrow = nullptr;
  engine::Label* _title = nullptr;
  engine::Node* _frame = nullptr;
  engine::Node* _canSign = nullptr;
  std::map<int, MonthlySignIn::Day> _calendar;
  RewardList _shown;
  int _drawn = 0;
  int _highlighted = 0;
  int _touchedCell = 0;
  bool _isInitialised = false;
};

}  // namespace client
