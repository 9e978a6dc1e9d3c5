#pragma once

#include "client/view/activity/ActivityTab.h"

namespace client {

// The rebate card's page: what the card gives, a tip that suits the store that the game came from, and the
// way to recharge.
class ActivityRebateCardView : public ActivityTab {
public:
  explicit ActivityRebateCardView(ActMenu menu = ActMenu::CHARGE_REBATE);

protected:
  void onEnter() override;

private:
  engine::Node* _content = nullptr;
  engine::Node* _tipForStores = nullptr;
  engine::Node* _tipForOthers = nullptr;
};

}  // namespace client
