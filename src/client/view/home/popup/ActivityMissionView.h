/*
 * Declares the seven-day event popup, which acts as the delegate of its own tab strip and takes
 * the claims from its mission rows. The chosen day determines the mission groups, and these
 * determine the tabs and the list.
 */
#pragma once

#include <array>

#include "client/model/activity/ActivityMissions.h"
#include "client/view/component/frames/TabMenu.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/home/popup/ActivityMissionItem.h"
#include "client/view/home/popup/HalfPricePage.h"
#include "client/view/home/popup/RequestMask.h"

namespace engine {
class Label;
}

namespace client {

// The seven-day event: for each day that has opened, its missions in tabs and a half-price offer.
class ActivityMissionView : public ModalPopup, public TabControlDelegate, public MissionClaimer {
public:
  // It lies on the city and appears at once.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr float kGrowFrom = kFullSize;

  ActivityMissionView();

  void highlightInfoByDay(int day);
  bool tabControlOnClick(int index) override;
  void fetchBonus(int index, const ActivityMission& mission) override;
  void close() override;

private:
  static constexpr int kDays = ActivityMissions::kDays;

  void onEnter() override;
  void onExit() override;
  void decorate(engine::Layout& layout);
  void resetTimeInfo();
  void showLeftTime();
  void showTabMenu();
  void showTab(int index);
  void showMission(const ActivityMissions::Group& group);
  void updateDayTips();
  void updateTabTips(int selectedIndex);
  void onBuyDiscount();
  void fetchBonusResult(const proto::ReqActivityMissionAwardResult& reply);
  void reqGetOddsAwardResult();

  int64_t _leftSec = 0;
  // The last day that is open, counted from 1; below 1 no day can be chosen.
  int _validDayIndex = 0;
  int _selectedDay = 0;
  // The row of the latest claim, kept so that the reply can refresh just that row.
  int _curIdx = 0;
  std::vector<ActivityMissions::Group> _missionData;
  engine::Timer _countdown;
  RequestMask _requestMask;

  std::array<engine::Node*, kDays> _dayMarkers{};
  std::array<engine::Node*, kDays> _dayTips{};
  engine::Node* _nodeContainer = nullptr;
  engine::Node* _nodeTab = nullptr;
  engine::Label* _labelLeftTime = nullptr;
  // Optional because it needs the loaded layout, which does not exist until the constructor's body
  // runs.
  std::optional<HalfPricePage> _halfPricePage;
  // The strip and the list belong to their container nodes, which are emptied on a change of day
  // or tab, so they are held weakly.
  base::Weak<TabMenu> _tabs;
  base::Weak<engine::TableView> _list;
};

}  // namespace client
