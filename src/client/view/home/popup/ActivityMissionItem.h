#pragma once

#include "client/model/item/Reward.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
}

namespace client {

struct ActivityMission;

// Whom a mission's row asks for its reward.
class MissionClaimer {
public:
  virtual void fetchBonus(int index, const ActivityMission& mission) = 0;

protected:
  ~MissionClaimer() = default;
};

// One mission of the seven-day event: its progress, its rewards, and the way to either.
class ActivityMissionItem : public BaseView, public WithDelegate<MissionClaimer> {
public:
  explicit ActivityMissionItem(int priority);

  void setData(int index, std::shared_ptr<const ActivityMission> mission);

private:
  void showProgress();
  void showBonusInfo();
  void fetchCallback();
  void gotoCallback();

  int _priority;
  int _index = 0;
  std::shared_ptr<const ActivityMission> _mission;
  RewardList _rewards;
  engine::Layout* _layout;
};

}  // namespace client
