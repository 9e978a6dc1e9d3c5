#pragma once

#include <vector>

#include "client/model/activity/VipGifts.h"
#include "client/model/activity/Welfare.h"
#include "client/view/activity/ActivityTab.h"
#include "client/view/activity/ActivityVipListItem.h"

namespace client {

// The daily gifts of a timed VIP: a week of days, the one due today first.
class ActivityVipView : public ActivityTab, public VipListDelegate {
public:
  explicit ActivityVipView(ActMenu menu = ActMenu::VIP_SIGNIN);

  void fetchVipBonus(int day) override;
  bool getIsTouch() const override { return _isTouch; }
  void setIsTouch(bool isTouch) override { _isTouch = isTouch; }
  const std::vector<welfare::VipGift>& gifts() const { return _gifts; }

protected:
  void onEnter() override;

private:
  void init();
  void showList();
  // False, with its toast, when a bag lacks room for one of the day's rewards.
  bool hasRoomFor(const RewardList& rewards) const;
  void onClaimed(const VipGifts::Reply& reply);

  engine::Node* _header = nullptr;
  engine::Node* _listArea = nullptr;
  std::vector<welfare::VipGift> _gifts;
  bool _isTouch = false;
  bool _isInitialised = false;
};

}  // namespace client
