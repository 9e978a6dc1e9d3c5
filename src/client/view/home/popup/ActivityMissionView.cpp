/*
 * Runs the seven-day event popup. Choosing an open day fetches its mission groups, rebuilds the
 * tab strip with one tab per group and a last one for the half-price offer, and shows the first
 * tab. A mission tab fills a fresh list, while the offer tab hands over to the half-price page.
 * Claims and purchases go to the missions model and add a request mask, which the reply handlers
 * remove. The time left, taken from the schedule and counted down each second, also decides which
 * days may be chosen.
 */
#include "client/view/home/popup/ActivityMissionView.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Date.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/helper/TimeText.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/player/Player.h"
#include "client/view/component/frames/TabControlEx.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "config/activity.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"
#include "protocol/player.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -200;
// The tab strip and the mission list hear a touch before the reward strips in the rows, so that dragging the
// list takes the touch from them and opens no tooltip.
constexpr int kListPriority = kPriority - 1;
constexpr int kHostess = 1042510;
constexpr float kHostessWidth = 300;
constexpr Vec2 kHostessPlace{0, -20};
constexpr Size kTabBarSize{552, 57};
constexpr Vec2 kTabBarPlace{0, -13};
constexpr float kTabWidth = 160;
constexpr Size kCellSize{535, 146};
constexpr Vec2 kDayTipInset{10, 3};

// By `membership`, from 1.
constexpr const char* kTabThemes[] = {"battle",    "card",     "equip_build",  "task",    "meiri",
                                      "jingji",    "jingying", "skill",        "soul",    "tianfu",
                                      "zhengzhan", "dengji",   "equip_xilian", "huaxiong"};

TabItem tabOf(const char* theme) {
  return {fmt::format("#act_7day_{}0.png", theme), fmt::format("#act_7day_{}1.png", theme)};
}

// The group must not be empty, since its first mission speaks for all. A membership of 3 picks the
// third theme, "equip_build"; 0 or 15 lies outside the 14 entries and falls back to "task".
TabItem tabOf(const ActivityMissions::Group& group) {
  const int membership = group.front()->rawData.membership();
  return tabOf(membership >= 1 && membership <= std::ssize(kTabThemes) ? kTabThemes[membership - 1] : "task");
}

// Unlike other countdowns, this one counts whole days only.
std::string countdownText(int64_t seconds) {
  // The division drops the remainder: two and a half days give a count of 2. Exactly one day
  // already goes to the clock form.
  if (seconds > base::kDay) return _tr("day %{count}", {{"count", seconds / base::kDay}});
  return clockText(seconds);
}

ActivityMissions& missions() { return Activity::Instance().missions(); }

}  // namespace

ActivityMissionView::ActivityMissionView() : ModalPopup("ActivityMissionView", kPriority) {
  engine::LayoutBinding binding(*this);
  binding.outlets("sprite_day{i}", _dayMarkers)
      .outlet("node_container", _nodeContainer)
      .outlet("node_tab", _nodeTab)
      .outlet("label_leftTime", _labelLeftTime)
      .on("closeCallback", this, &ModalPopup::close)
      .on("onBuyDiscount", this, &ActivityMissionView::onBuyDiscount);
  for (int day = 1; day <= kDays; ++day)
    binding.on(fmt::format("dayCallback{}", day), [this, day] { highlightInfoByDay(day); });
  Layout& layout = loadLayout(binding);
  // The page keeps a reference to the layout, and decorate uses the markers that loading fills in,
  // so both must follow loadLayout.
  _halfPricePage.emplace(layout, touchPriority());
  decorate(layout);

  listen(missions().missionAwarded(), &ActivityMissionView::fetchBonusResult);
  listen(missions().offerBought(), &ActivityMissionView::reqGetOddsAwardResult);
  listen(player().refreshed(), &ActivityMissionView::resetTimeInfo);
}

void ActivityMissionView::decorate(Layout& layout) {
  if (Node* hostess = _res(kHostess).showIn(layout.get("node_card"), kHostessPlace)) {
    hostess->setAnchor(anchor::kBottom);
    hostess->setScale(kHostessWidth / hostess->size().width);
  }
  for (int index = 0; index < kDays; ++index) {
    const Node& marker = *_dayMarkers[index];
    // The tip is a sibling of the marker, not its child: highlightInfoByDay hides the markers of
    // unselected days, and those are the days whose tips must show.
    _dayTips[index] = marker.parent()->add<TipPic>();
    _dayTips[index]->setName(fmt::format("tip_day{}", index + 1));
    _dayTips[index]->setPosition(marker.position() + marker.size().center() - kDayTipInset);
    _dayTips[index]->setVisible(false);
  }
}

void ActivityMissionView::onEnter() {
  runningScene().setBottomVisible(false);
  resetTimeInfo();
  showLeftTime();
  _countdown.cancel();
  _countdown = schedule(1, [this] {
    if (--_leftSec <= 0) _countdown.cancel();
    showLeftTime();
  });
  highlightInfoByDay(1);
}

void ActivityMissionView::onExit() {
  if (auto* scene = base::Service<SceneWithTopBottom>::find()) scene->setBottomVisible(true);
}

// The layout's closeCallback also ends up here: it is bound to &ModalPopup::close, which is
// virtual, so the override runs.
void ActivityMissionView::close() {
  ModalPopup::close();
  notifications().post(EventType::UPDATE_TIP);
}

// The days are counted back from the event's close.
void ActivityMissionView::resetTimeInfo() {
  _leftSec = Activity::Instance().schedule().getIsServerOpenActValid();
  // With 6.5 days left the floor is 6 and only day 1 is open; with half a day left it is 0 and all
  // seven are. The countdown lowers _leftSec but not this value, which changes only when this
  // method runs again.
  _validDayIndex = kDays - static_cast<int>(base::floorDiv(_leftSec, base::kDay));
}

void ActivityMissionView::showLeftTime() { _labelLeftTime->setText(countdownText(_leftSec)); }

// A day that is not open yet brings a toast and leaves the page as it was. _selectedDay starts at
// 0, so day 1 is not taken for a repeat on the first entry.
void ActivityMissionView::highlightInfoByDay(int day) {
  if (_validDayIndex < day) return prompts().toast(_tr("act_open_after_%{day}", {{"day", day}}));
  if (day == _selectedDay) return;
  _selectedDay = day;
  for (int index = 0; index < kDays; ++index) _dayMarkers[index]->setVisible(index + 1 == day);
  // showTabMenu and showTab both read _missionData, so it is replaced first; showTab then sets
  // tips on the strip that showTabMenu has built.
  _missionData = missions().getActMissionByDay(day);
  showTabMenu();
  showTab(0);
  updateDayTips();
}

void ActivityMissionView::showTabMenu() {
  std::vector<TabItem> items;
  for (const auto& group : _missionData) items.push_back(tabOf(group));
  items.push_back(tabOf("banjia"));

  _nodeTab->removeAllChildren();
  auto* tabs = _nodeTab->add<TabControlEx>(kTabBarSize, kTabWidth, kListPriority);
  tabs->setBgVisible(false);
  tabs->setPosition(kTabBarPlace);
  tabs->setDelegate(this);
  tabs->setMenuArray(items);
  // Positions given to the strip count from 1, here and in updateTabTips, while showTab counts
  // from 0.
  tabs->setItemSelectedByIndex(1);
  _tabs = tabs;
}

bool ActivityMissionView::tabControlOnClick(int index) {
  showTab(index);
  return true;
}

void ActivityMissionView::showTab(int index) {
  _nodeContainer->removeAllChildren();
  _list = nullptr;
  // The offer comes after the groups: with three groups, 0 to 2 are missions and 3 is the offer. A
  // day without groups opens on the offer.
  if (index >= std::ssize(_missionData)) return _halfPricePage->showDisCountInfo(_selectedDay);
  _halfPricePage->hide();
  showMission(_missionData[index]);
  updateTabTips(index);
}

void ActivityMissionView::showMission(const ActivityMissions::Group& group) {
  _list = _nodeContainer->add<TableView>(_nodeContainer->size());
  _list->setTouchPriority(kListPriority);
  // The callbacks hold their own count and copy of the group, so the rows do not depend on
  // _missionData, which another day replaces.
  _list->setSource(this, {.count = [count = static_cast<int>(group.size())] { return count; },
                          .cellSize = kCellSize,
                          .fill =
                              [this, group](TableCell& cell, int index) {
                                auto& item = cell.reuse<ActivityMissionItem>(touchPriority());
                                item.setDelegate(this);
                                item.setData(index, group[index]);
                              }});
}

void ActivityMissionView::updateDayTips() {
  const auto hasDueMission = missions().getActMissionTipsState().days;
  for (int day = 1; day <= kDays; ++day)
    _dayTips[day - 1]->setVisible(hasDueMission[day - 1] && day <= _validDayIndex && day != _selectedDay);
}

void ActivityMissionView::updateTabTips(int selectedIndex) {
  for (int index = 0; index < std::ssize(_missionData); ++index) {
    const bool hasDueMission = std::ranges::any_of(_missionData[index], &ActivityMission::isDue);
    _tabs->setTipImgVisible(index + 1, hasDueMission && index != selectedIndex);
  }
}

void ActivityMissionView::fetchBonus(int index, const ActivityMission& mission) {
  missions().reqMissionAward(mission);
  _requestMask.add(*this);
  _curIdx = index;
}

// The model has heard both replies already, and has paid out and marked.
void ActivityMissionView::fetchBonusResult(const proto::ReqActivityMissionAwardResult& reply) {
  // showTab may have dropped the list by now. The mask comes off in any case, also after a failed
  // claim.
  if (reply.state() == reply.Ok && _list) _list->updateCell(_curIdx);
  _requestMask.remove();
}

void ActivityMissionView::onBuyDiscount() {
  // A purchase that sends nothing gets no reply to take the mask off, so the mask is added only
  // when buy returns true.
  if (_halfPricePage->buy()) _requestMask.add(*this);
}

void ActivityMissionView::reqGetOddsAwardResult() {
  _halfPricePage->updateButton();
  _requestMask.remove();
}

}  // namespace client
