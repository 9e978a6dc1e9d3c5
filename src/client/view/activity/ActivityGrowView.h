#pragma once

#include <vector>

#include "client/model/activity/GrowthFund.h"
#include "client/model/activity/Welfare.h"
#include "client/view/activity/ActivityGrowListItem.h"
#include "client/view/activity/ActivityTab.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace client {

// The growth fund: its purchase, and one gold reward per plan, the next to claim first.
class ActivityGrowView : public ActivityTab, public GrowListDelegate {
public:
  explicit ActivityGrowView(ActMenu menu = ActMenu::GROW_PLAN);

  void fetchGrowthBonus(int index) override;
  // Whether the VIP level allows the fund; otherwise offers the VIP pages.
  bool checkToBuyGrowPlan() const;
  const std::vector<welfare::GrowthPlan>& plans() const { return _plans; }
  bool canBuy() const;

protected:
  void onEnter() override;

private:
  void init();
  void showList();
  void onBought(const GrowthFund::BuyReply& reply);
  void onClaimed(const GrowthFund::ClaimReply& reply);

  engine::Node* _header = nullptr;
  engine::Node* _listArea = nullptr;
  engine::Sprite* _title = nullptr;
  engine::Button* _buy = nullptr;
  std::vector<welfare::GrowthPlan> _plans;
  bool _isInitialised = false;
};

}  // namespace client
