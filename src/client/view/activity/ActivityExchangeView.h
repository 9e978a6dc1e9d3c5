#pragma once

#include <optional>
#include <vector>

#include "client/model/activity/EventExchange.h"
#include "client/view/activity/ActivityTab.h"
#include "client/view/activity/EventCountdown.h"

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine

namespace client {

// The exchanges of the exchange event, or of its festival edition: owned things traded for a reward, a
// chosen number of times within each exchange's daily limit.
class ActivityExchangeView : public ActivityTab {
public:
  explicit ActivityExchangeView(ActMenu menu);

  int activityId() const { return _activityId; }
  const std::vector<const cfg::ExchangeConfig*>& rows() const { return _rows; }

  void setIsTouchInView(bool isInside) { _touchInView = isInside; }
  bool getIsTouchInView() const { return _touchInView; }

  // The row from 0; nothing is sent for a count of 0.
  void startExchange(int index, int count);

protected:
  void onEnter() override;

private:
  void init();
  void registerTouchEvent();
  bool pointIsInListRect(engine::Vec2 point) const;
  void showLeftTime();
  void showExchangeList(std::vector<const cfg::ExchangeConfig*> rows);
  void exchangeResult(const EventExchange::Reply& reply);
  void systomRefresh();

  int _activityId;
  engine::Sprite* _title = nullptr;
  engine::Node* _titleArea = nullptr;
  engine::Node* _listArea = nullptr;
  engine::Label* _leftTimeLabel = nullptr;
  engine::TableView* _table = nullptr;
  std::vector<const cfg::ExchangeConfig*> _rows;
  bool _touchInView = false;
  bool _isInitialised = false;
  std::optional<EventCountdown> _countdown;
};

}  // namespace client
