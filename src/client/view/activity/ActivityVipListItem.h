#pragma once

#include <functional>

#include "client/model/activity/Welfare.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class TableCell;
}  // namespace engine

namespace client {

// What a day's row of the VIP gifts asks of its list.
class VipListDelegate {
public:
  virtual void fetchVipBonus(int day) = 0;
  // Whether the list has taken the touch for a tap, not a drag; a tip clears it.
  virtual bool getIsTouch() const = 0;
  virtual void setIsTouch(bool isTouch) = 0;

protected:
  ~VipListDelegate() = default;
};

// One day of the VIP gifts: its name, its rewards, and the claim button of the day that is due.
class ActivityVipListItem : public BaseView, public WithDelegate<VipListDelegate> {
public:
  static constexpr engine::Size kSize{640, 164};

  explicit ActivityVipListItem(welfare::VipGift gift);

  bool canClaim() const;
  int rewardCells() const;

private:
  void showTip(const engine::TableCell& cell);

  welfare::VipGift _gift;
  engine::Node* _rewardArea = nullptr;
  engine::Button* _fetch = nullptr;
};

}  // namespace client
