#pragma once

#include "client/model/activity/EventGifts.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Label;
class TableCell;
}  // namespace engine

namespace client {

class ActivityChargeBonusView;

// One milestone of the recharge or spend event: the total against the threshold, reached or not, and the
// rewards.
class ActivityChargeListItem : public BaseView, public WithDelegate<ActivityChargeBonusView> {
public:
  explicit ActivityChargeListItem(const std::string& caption);

  void setBonus(const Milestone& milestone, int64_t total);
  void setIndex(int index) { _index = index; }
  int getIndex() const { return _index; }
  bool isReached() const;
  const std::string& countText() const;

protected:
  void onEnter() override;

private:
  void showItemsList(const RewardList& rewards);
  void fillReward(engine::TableCell& cell, int index);
  void showTip(engine::TableCell& cell);

  engine::Node* _list = nullptr;
  engine::Label* _caption = nullptr;
  engine::Label* _count = nullptr;
  engine::Node* _finish = nullptr;
  engine::Node* _unfinish = nullptr;
  RewardList _rewards;
  int _index = 0;
};

}  // namespace client
