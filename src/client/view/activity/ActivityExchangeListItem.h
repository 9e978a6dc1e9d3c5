#pragma once

#include <functional>

#include "client/model/item/Reward.h"
#include "client/view/component/BaseView.h"
#include "schema/AllConfig.h"

namespace engine {
class Button;
class Label;
class TableCell;
}  // namespace engine

namespace client {

class ActivityExchangeView;

// "12/10", each number written plainly up to ten thousand and in ten thousands beyond.
std::string exchangeAmountText(int64_t owned, int64_t needed);

// One exchange: its name, what is left of today's limit, the target, and the costs against what is owned.
class ActivityExchangeListItem : public BaseView, public WithDelegate<ActivityExchangeView> {
public:
  static constexpr engine::Size kSize{640, 204};

  ActivityExchangeListItem();

  void setItem(const cfg::ExchangeConfig& row);
  void setIndex(int index) { _index = index; }
  int getIndex() const { return _index; }
  // Answers whether the touch that is going on began inside the list.
  void setTouchCheckDelegate(std::function<bool()> isInList) { _isInList = std::move(isInList); }

  // The most times that the costs and today's limit allow, and why there are none.
  struct Offer {
    int most = 0;
    const char* refusal = nullptr;
  };
  Offer checkOffer() const;

  const std::string& leftTimesText() const;
  bool showsLeftTimes() const;
  const std::vector<Reward>& costs() const { return _costs; }
  const Reward& target() const { return _target; }

  void exchangeCallback();
  void touchTargetCallback();

private:
  void showSourceList(RewardList costs);
  void fillCost(engine::TableCell& cell, int index);
  // False, with the popup that offers to tidy the bag, when the target's bag is full.
  bool checkHasEnoughCell();
  bool isTouchInList() const { return !_isInList || _isInList(); }

  engine::Node* _costArea = nullptr;
  engine::Node* _targetArea = nullptr;
  engine::Label* _name = nullptr;
  engine::Label* _leftTimes = nullptr;
  engine::Button* _exchange = nullptr;
  const cfg::ExchangeConfig* _row = nullptr;
  RewardList _costs;
  Reward _target;
  int _index = 0;
  std::function<bool()> _isInList;
};

}  // namespace client
