/*
 * Fills one mission's row and handles its two buttons. setData() stores the mission, chooses which
 * signs show, and then writes the progress and the rewards. Both buttons act on what it stored, so
 * it must be called before either can be tapped. A claim goes to the delegate with the row's
 * index, while the other button jumps to the view that the mission names.
 */
#include "client/view/home/popup/ActivityMissionItem.h"

#include <fmt/format.h>

#include "client/model/activity/ActivityJumps.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/controls/RewardStrip.h"
#include "config/activity.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr float kProgressGap = 20;
constexpr Color kDoneColour{32, 143, 0};
constexpr Color kUndoneColour{201, 1, 1};
constexpr RewardStrip::Cells kRewardCells{.width = 95, .iconScale = 0.9f};

}  // namespace

ActivityMissionItem::ActivityMissionItem(int priority)
    : BaseView("ActivityMissionItem"), _priority(priority) {
  engine::LayoutBinding binding(*this);
  binding.on("fetchCallback", this, &ActivityMissionItem::fetchCallback)
      .on("gotoCallback", this, &ActivityMissionItem::gotoCallback);
  _layout = addChild(engine::Layouts::Instance().load("ActivityMissionItem.ccbi", binding));
  setSize(_layout->size());
  setTouchPriorityWithin(*this, priority);
}

void ActivityMissionItem::setData(int index, std::shared_ptr<const ActivityMission> mission) {
  _index = index;
  _mission = std::move(mission);
  // A mission that is done but whose reward is not yet taken shows neither this sign nor
  // menu_goto.
  _layout->get("sprite_finish").setVisible(_mission->isDone() && _mission->isTaken());
  _layout->get("menu_fetch").setVisible(_mission->isDue());
  _layout->get("menu_goto").setVisible(!_mission->isDone());
  showProgress();
  showBonusInfo();
}

void ActivityMissionItem::showProgress() {
  const bool isDone = _mission->isDone();
  const int64_t target = _mission->rawData.var();
  auto& title = _layout->get<Label>("label_title");
  auto& progress = _layout->get<Label>("label_progress");
  title.setText(_mission->rawData.desciption());
  // A done mission shows its target as the progress: with a target of 10 and a count of 13 it
  // reads (10/10).
  progress.setText(fmt::format("({}/{})", isDone ? target : _mission->progress, target));
  // Depends on the title's width, so the title's text must be set first. A title at x 30 with a
  // width of 200 puts the progress at 250.
  progress.setPositionX(title.position().x + title.size().width + kProgressGap);
  progress.setColor(isDone ? kDoneColour : kUndoneColour);
}

void ActivityMissionItem::showBonusInfo() {
  // Emptied first, or a second setData() would add to the previous mission's rewards. One bonus
  // entry can bring several items, and the full list is kept for the space check in
  // fetchCallback().
  _rewards.clear();
  for (const int drop : _mission->rawData.bonus())
    std::ranges::copy(getAllItemsOfDrop(drop), std::back_inserter(_rewards));
  RewardStrip::showIn(_layout->get("node_bonus"), _rewards, _priority, kRewardCells);
}

void ActivityMissionItem::fetchCallback() {
  // The space check comes first, so without enough room the delegate is not asked for the reward.
  if (checkHasEnoughSpace(_rewards) && getDelegate()) getDelegate()->fetchBonus(_index, *_mission);
}

void ActivityMissionItem::gotoCallback() {
  gameData().pushViewType(ViewType::act_mission);
  gameData().gotoViewByJumpType(_mission->rawData.jump_type(), _mission->rawData.jump_value());
}

}  // namespace client
