#pragma once

#include "client/model/item/Reward.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
}

namespace client {

enum class FetchState { Claimable, Claimed, Locked };

// Whom a day's row asks for its gift.
class DayGiftClaimer {
public:
  // Days count from 0.
  virtual void fetchBonus(int index) = 0;

protected:
  ~DayGiftClaimer() = default;
};

// One day of a series of gifts, with its claim button.
class DaySurpriseItem : public BaseView, public WithDelegate<DayGiftClaimer> {
public:
  explicit DaySurpriseItem(int priority);

  void setIndex(int index);
  void setFetchState(FetchState state);
  void setBonus(RewardList rewards);

private:
  void fetchCallback();

  int _priority;
  int _index = 0;
  RewardList _itemArray;
  engine::Layout* _layout;
};

}  // namespace client
