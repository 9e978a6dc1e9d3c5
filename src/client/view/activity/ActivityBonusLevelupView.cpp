#include "client/view/activity/ActivityBonusLevelupView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/FullBags.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTouchPriority = -129;

LevelGifts& levelGifts() { return Activity::Instance().levelGifts(); }

}  // namespace

ActivityBonusLevelupView::ActivityBonusLevelupView(ActMenu menu)
    : ActivityTab(menu, "ActivityBonusLevelupView") {
  LayoutBinding binding(*this, "ActivityBonusLevelupViewCCB");
  Label* title = nullptr;
  Label* outlined = nullptr;
  binding.outlet("node_info", _header)
      .outlet("node_bonus", _listArea)
      .outlet("label_info", title)
      .outlet("label_infoOutlined", outlined);
  addChild(Layouts::Instance().load("ActivityBonusLevelupView.ccbi", binding.requireEveryOutlet()));
  // The layout's own title gives way to an outlined one in its place.
  title->setText("");
  outlined->setText(_tr("level_bonus_title"));
}

void ActivityBonusLevelupView::onEnter() {
  ActivityTab::onEnter();
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityBonusLevelupView::init() {
  listen(levelGifts().claimed(), &ActivityBonusLevelupView::askForLevelRewardResult);
  const float top = screenSize().height - stripHeight();
  _header->setPositionY(top - _header->size().height);
  const float bottom = footHeight();
  _listArea->setPosition({0, bottom});
  _listArea->setSize({screenSize().width, _header->position().y - bottom});
  showBonusList(welfare::getLevelBonus());
  registerTouchEvent();
}

void ActivityBonusLevelupView::showBonusList(std::vector<welfare::LevelGift> gifts) {
  _gifts = std::move(gifts);
  _listArea->removeAllChildren();
  auto* table = _listArea->add<TableView>(_listArea->size(), Direction::Vertical);
  table->setName("levelGifts");
  table->setSource(this, {.count = [this] { return static_cast<int>(_gifts.size()); },
                          .cellSize = ActivityLevelupListItem::kSize,
                          .fill =
                              [this](TableCell& cell, int index) {
                                const welfare::LevelGift& gift = _gifts.at(index);
                                cell.removeAllChildren();
                                cell.setName("levelGift" + std::to_string(index + 1));
                                auto* row = cell.add<ActivityLevelupListItem>(gift.level, player().getLevel(),
                                                                              gift.hasFetched, gift.data);
                                row->setDelegate(this);
                                row->setTouchRectDelegate([this] { return getListButtonEnable(); });
                                row->setListIndex(index);
                              }});
}

void ActivityBonusLevelupView::registerTouchEvent() {
  watchTouches(*this, kTouchPriority,
               [this](const Touch& touch) { setListButtonEnable(pointIsInListRect(touch.location)); });
}

bool ActivityBonusLevelupView::pointIsInListRect(Vec2 point) const {
  const Rect area = _listArea->worldBounds();
  return point.x > area.x && point.x < area.maxX() && point.y > area.y && point.y < area.maxY();
}

void ActivityBonusLevelupView::fetchCallback(int index) {
  if (index != 0) return prompts().toast(_tr("fetch fron bonus firstly"));
  if (!checkDisplayPopToCleanBag(index)) return;
  levelGifts().askForLevelReward();
}

bool ActivityBonusLevelupView::checkDisplayPopToCleanBag(int index) {
  const auto bag = firstFullBag(_gifts.at(index).data);
  if (bag) offerToTidy(*bag);
  return !bag;
}

void ActivityBonusLevelupView::askForLevelRewardResult(const LevelGifts::Reply& reply) {
  using Reply = LevelGifts::Reply;
  switch (reply.state()) {
    case Reply::Ok: break;
    case Reply::FailedForLevel: return prompts().toast(_tr("poor level"));
    case Reply::BagNeedCleanUp: return prompts().toast(_tr("bag is full"));
    default: return;
  }
  _playSnd(SFX_ITEM_ACQUIRED);
  const GainedItems& gains = levelGifts().lastGains();
  prompts().floatGains(gains);
  showBonusList(welfare::getLevelBonus());
  updateTips();
}

}  // namespace client
