#include "client/view/activity/ActivityExchangeView.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/view/activity/ActivityExchangeListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/activity.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kListWidth = 640;
constexpr float kListFoot = 20;
constexpr int kTouchPriority = -300;
constexpr char kFestivalTitle[] = "img/activity/exchange_zhongqiujie.png";

bool isFestival(ActMenu menu) { return menu == ActMenu::ZHONG_QIU; }

EventExchange& exchanges() { return Activity::Instance().exchange(); }

}  // namespace

ActivityExchangeView::ActivityExchangeView(ActMenu menu)
    : ActivityTab(menu, "ActivityExchangeView"),
      _activityId(isFestival(menu) ? ACI_ID_MID_AUTUMN : ACI_ID_EXCHANGE) {
  LayoutBinding binding(*this, "ActivityExchangeViewCCB");
  Label* leftCaption = nullptr;
  binding.outlet("sprite_title", _title)
      .outlet("node_title", _titleArea)
      .outlet("node_listContainer", _listArea)
      .outlet("label_preLeftTime", leftCaption)
      .outlet("label_leftTime", _leftTimeLabel);
  addChild(Layouts::Instance().load("ActivityExchangeView.ccbi", binding.requireEveryOutlet()));
  leftCaption->setText(_tr("left time"));
  // The festival's own title stands where the layout's stood.
  if (isFestival(menu)) _title->setFrame(SpriteFrame(kFestivalTitle));
  _titleArea->setSize(_title->size());
  _title->setPosition(_titleArea->size().center());
}

void ActivityExchangeView::onEnter() {
  ActivityTab::onEnter();
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityExchangeView::init() {
  listen(exchanges().exchanged(), &ActivityExchangeView::exchangeResult);
  listen(exchanges().dayTurned(), &ActivityExchangeView::systomRefresh);

  const float top = screenSize().height - stripHeight();
  _titleArea->setPosition(
      {(screenSize().width - _titleArea->size().width) / 2, top - _titleArea->size().height});
  const float bottom = footHeight() + kListFoot;
  _listArea->setPosition({(screenSize().width - kListWidth) / 2, bottom});
  _listArea->setSize({kListWidth, std::max(0.f, _titleArea->position().y - bottom)});

  registerTouchEvent();
  showLeftTime();
  showExchangeList(EventExchange::getExchangeArray(_activityId));
}

void ActivityExchangeView::registerTouchEvent() {
  watchTouches(*this, kTouchPriority,
               [this](const Touch& touch) { setIsTouchInView(pointIsInListRect(touch.location)); });
}

bool ActivityExchangeView::pointIsInListRect(Vec2 point) const {
  const Rect area = _listArea->worldBounds();
  return point.x > area.x && point.x < area.maxX() && point.y > area.y && point.y < area.maxY();
}

void ActivityExchangeView::showLeftTime() {
  _countdown.emplace(*this, *_leftTimeLabel, EventCountdown::AtEnd::Stay);
  _countdown->start(_activityId);
}

void ActivityExchangeView::showExchangeList(std::vector<const cfg::ExchangeConfig*> rows) {
  _rows = std::move(rows);
  if (_table) return _table->reloadData();
  _listArea->removeAllChildren();
  _table = _listArea->add<TableView>(_listArea->size(), Direction::Vertical);
  _table->setName("exchanges");
  _table->setSource(this, {.count = [this] { return static_cast<int>(_rows.size()); },
                           .cellSize = {_listArea->size().width, ActivityExchangeListItem::kSize.height},
                           .fill =
                               [this](TableCell& cell, int index) {
                                 cell.removeAllChildren();
                                 cell.setName("exchange" + std::to_string(index + 1));
                                 auto* row = cell.add<ActivityExchangeListItem>();
                                 row->setDelegate(this);
                                 row->setItem(*_rows.at(index));
                                 row->setIndex(index);
                                 row->setTouchCheckDelegate([this] { return getIsTouchInView(); });
                               }});
}

void ActivityExchangeView::startExchange(int index, int count) {
  if (count <= 0 || index < 0 || index >= std::ssize(_rows)) return;
  exchanges().exchange(_rows[index]->id(), count);
}

void ActivityExchangeView::exchangeResult(const EventExchange::Reply& reply) {
  using Reply = EventExchange::Reply;
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE: break;
    case Reply::NOT_HAS_ENOUGH_ITEM: return prompts().toast(_tr("not enough material"));
    case Reply::NEED_MORE_COIN: return prompts().toast(_tr("not enough coin"));
    case Reply::NEED_MORE_MONEY: return gameData().notifyForPoorMoney();
    case Reply::WORD_GAME_CLOSE: return prompts().toast(_tr("activity is close"));
    case Reply::DAILY_COUNT_FULL: return prompts().toast(_tr("exchange_times_use_out"));
    case Reply::SYSTEM_ERROR: return prompts().toast(_tr("system error"));
    default: return prompts().toast(_tr(Reply::Error_Name(reply.error())));
  }
  const GainedItems& gains = exchanges().lastGains();
  prompts().floatGains(gains);
  // Every row reads its counters and what is owned again, where the list was scrolled to.
  if (_table) _table->reloadData();
}

void ActivityExchangeView::systomRefresh() {
  if (Activity::Instance().getActivityLeftTime(_activityId).leftTime <= 0) ActivityHall::displayHomeView();
}

}  // namespace client
