#pragma once

#include <functional>

#include "client/model/item/Reward.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class TableCell;
}  // namespace engine

namespace client {

// What a level gift's row asks of its list.
class LevelupListDelegate {
public:
  virtual void fetchCallback(int index) = 0;

protected:
  ~LevelupListDelegate() = default;
};

// One level gift: its level, its rewards and its claim button, which is grey when the gift is claimed or
// out of reach.
class ActivityLevelupListItem : public BaseView, public WithDelegate<LevelupListDelegate> {
public:
  static constexpr engine::Size kSize{640, 174};

  ActivityLevelupListItem(int giftLevel, int playerLevel, bool hasFetched, RewardList rewards);

  // The rewards show their tips only while this answers true.
  void setTouchRectDelegate(std::function<bool()> isInList) { _isInList = std::move(isInList); }
  void setListIndex(int index);
  int getListIndex() const { return _index; }
  void showBonusInfo(RewardList rewards);
  bool canClaim() const;

private:
  void fillReward(engine::TableCell& cell, int index);
  void showTip(const engine::TableCell& cell);
  void onFetch();

  RewardList _rewards;
  std::function<bool()> _isInList;
  engine::Node* _rewardArea = nullptr;
  engine::Button* _fetch = nullptr;
  int _index = 0;
};

}  // namespace client
