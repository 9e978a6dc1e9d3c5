#pragma once

#include "client/model/activity/Welfare.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

// What a growth plan's row asks of its list.
class GrowListDelegate {
public:
  virtual void fetchGrowthBonus(int index) = 0;

protected:
  ~GrowListDelegate() = default;
};

// One plan of the growth fund: its level, its gold, and its claim button.
class ActivityGrowListItem : public BaseView, public WithDelegate<GrowListDelegate> {
public:
  static constexpr engine::Size kSize{640, 164};

  ActivityGrowListItem();

  void setPlan(const welfare::GrowthPlan& plan);
  void setIndex(int index) { _index = index; }
  int getIndex() const { return _index; }
  void setIsFetched(bool hasFetched, bool isEnabled);
  bool canClaim() const;

private:
  engine::Node* _icon = nullptr;
  engine::Label* _name = nullptr;
  engine::Label* _desc = nullptr;
  engine::Button* _fetch = nullptr;
  int _index = 0;
};

}  // namespace client
