/*
 * Shows the activity banners in a list on a picture. The rows are fetched once, at construction,
 * and both the cells and the taps look them up by index. A tap tries to jump to the activity, and
 * leaving the popup reports start-up as complete to the game data.
 */
#include "client/view/home/popup/ActivityPopList.h"

#include "client/manager/ResManager.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityJumps.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/controls/SpriteHelp.h"
#include "client/view/home/popup/Festoon.h"
#include "config/activity.pb.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kBackground[] = "img/activity/act_pop_list_bg.png";
constexpr Vec2 kCloseInset{65, 60};
constexpr Size kCellSize{550, 150};
constexpr float kFrameHeight = 108;
constexpr Vec2 kListShift{2, 12};
constexpr int kListZ = 10;

}  // namespace

bool ActivityPopList::hasBackground() { return static_cast<bool>(createSpriteFrame(kBackground)); }

ActivityPopList::ActivityPopList(bool closesOnOutsideTap)
    : PicturePopup("ActivityPopList", createSpriteFrame(kBackground), kCloseInset, closesOnOutsideTap),
      _actData(Activity::Instance().schedule().getActivityPopList()) {
  addFestoon(picture());
  showActList();
}

void ActivityPopList::showActList() {
  const Size room = picture().size();
  // The strip above the list stays free for the frame: a picture 700 high leaves a list of 592.
  auto* list = picture().addChild(make<TableView>(Size(kCellSize.width, room.height - kFrameHeight)), kListZ);
  list->setPosition(Vec2((room.width - kCellSize.width) / 2, 0) + kListShift);
  // One below the popup's own priority, so that the list hears a touch before it.
  list->setTouchPriority(kPriority - 1);
  list->setSource(this, {.count = [this] { return static_cast<int>(_actData.size()); },
                         .cellSize = kCellSize,
                         .fill =
                             [this](TableCell& cell, int index) {
                               // Cells are reused, so the banner of the previous row has to go
                               // first.
                               cell.removeAllChildren();
                               cell.setName("banner_" + std::to_string(_actData[index]->activity_id()));
                               _res(_actData[index]->activity_show(1)).showIn(cell, kCellSize.center());
                             }});
  list->cellTouched.connect(this, [this](TableCell& cell) {
    // The popup stays open when the activity leads nowhere.
    if (gotoViewByActId(_actData[cell.index()]->activity_id())) close();
  });
}

void ActivityPopList::onExit() {
  // The game data may be gone when the popup leaves, hence find and the check.
  if (GameData* hub = GameData::find()) hub->setInitSysComplete(true);
}

}  // namespace client
