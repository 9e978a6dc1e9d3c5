#pragma once

#include <vector>

#include "client/model/activity/LevelGifts.h"
#include "client/model/activity/Welfare.h"
#include "client/view/activity/ActivityLevelupListItem.h"
#include "client/view/activity/ActivityTab.h"

namespace engine {
class TableView;
}

namespace client {

// The gifts of reaching levels, the next one first, claimed one at a time.
class ActivityBonusLevelupView : public ActivityTab, public LevelupListDelegate {
public:
  explicit ActivityBonusLevelupView(ActMenu menu = ActMenu::LEVELUP_BONUS);

  void fetchCallback(int index) override;
  const std::vector<welfare::LevelGift>& gifts() const { return _gifts; }

  bool getListButtonEnable() const { return _isBnEnable; }
  void setListButtonEnable(bool isEnabled) { _isBnEnable = isEnabled; }

protected:
  void onEnter() override;

private:
  void init();
  void showBonusList(std::vector<welfare::LevelGift> gifts);
  // False, with the popup that offers to tidy it, when a bag lacks room for the gift.
  bool checkDisplayPopToCleanBag(int index);
  void askForLevelRewardResult(const LevelGifts::Reply& reply);
  void registerTouchEvent();
  bool pointIsInListRect(engine::Vec2 point) const;

  engine::Node* _header = nullptr;
  engine::Node* _listArea = nullptr;
  std::vector<welfare::LevelGift> _gifts;
  bool _isBnEnable = true;
  bool _isInitialised = false;
};

}  // namespace client
