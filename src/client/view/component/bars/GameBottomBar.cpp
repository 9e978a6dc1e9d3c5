/*
 * Runs the bottom menu, where a tap on the home button or on a row cell ends in tabControlOnClick,
 * which sends the navigator to the entry's screen. The row is a table whose cells are filled on
 * demand, so marks and red dots are set both when a cell is filled and when a later update finds
 * it in view. Scrolling passes through onScroll, which applies the lock and shows or hides the
 * arrows. One flag, _touchEnabled, holds back both taps and arrows while a screen is not yet in
 * place.
 */
#include "client/view/component/bars/GameBottomBar.h"

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/shop/Shop.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

// These numbers tie the tables together: kScreens is indexed by the entry itself, while kFaces and
// the row's cells are indexed by the entry minus one. A new entry must take the same place in all
// of them.
enum Entry { kHome, kCampaign, kExpedition, kActivities, kStore, kCollection, kSystem, kUserCentre, kLogout };

struct Faces {
  const char* normal;
  const char* highlighted;
};
// From the campaign on.
constexpr Faces kFaces[] = {
    {"#common-image-zhanyi.png", "#common-image-zhanyi1.png"},
    {"#common-image-zhengzhan.png", "#common-image-zhengzhan1.png"},
    {"#common-image-huodong.png", "#common-image-huodong1.png"},
    {"#common-image-shangcheng.png", "#common-image-shangcheng1.png"},
    {"#common-image-tujian.png", "#common-image-tujian1.png"},
    {"#common-image-xitong.png", "#common-image-xitong1.png"},
    {"#common-image-yonghuzhongxin.png", "#common-image-yonghuzhongxin.png"},
    {"#common-image-zhuxiao.png", "#common-image-zhuxiao.png"},
};

// The screen of each entry, home first; the account entries have none of their own.
constexpr ControllerType kScreens[] = {
    ControllerType::HOME_CONTROLLER,       ControllerType::SCENARIO_CONTROLLER,
    ControllerType::EXPEDITION_CONTROLLER, ControllerType::ACTIVITY_CONTROLLER,
    ControllerType::SHOP_CONTROLLER,       ControllerType::CARD_ILLUSTRATED_CONTROLLER,
    ControllerType::SYSTEM_CONTROLLER,
};

// The user centre and logout lie past the end of kScreens, so the bounds check comes first and
// they never count as current.
bool isCurrent(int entry) { return entry < std::ssize(kScreens) && navigator().isOn(kScreens[entry]); }

// The one login channel whose account entries stand in the row.
constexpr char kAccountChannel[] = "kuaifa";
constexpr int kLogoutQuestionZ = 100;

constexpr float kRowHeight = 130;
constexpr float kRowY = -15;
constexpr int kRowPriority = -128;
constexpr Size kCellSize{106, 110};
constexpr int kEntriesInView = 4;
constexpr double kScrollSeconds = 0.15;
constexpr Vec2 kItemPosition{53, 65};
constexpr Vec2 kDotPosition{40, 40};
constexpr Vec2 kAnimatedDotOffset{-20, 0};
// The arrows are small; a finger beside one still means it.
constexpr Size kArrowReach{56, 96};
// Touches are ranked as arrows at -129, the row at -128 and the menu's whole area at -127. The
// last one swallows whatever lands on the menu, so it must not come ahead of the other two.
constexpr int kArrowPriority = kRowPriority - 1;

constexpr int kHintTag = 6789;
constexpr int kHintRes = 5020133;
constexpr float kHintScale = 0.75f;
constexpr Vec2 kHintPosition{55, 65};

// Safe to repeat, since the old hint goes first and hints never stack. None is put back while a
// guide layer is up, on the campaign screen itself, or once the Talents feature is open.
void showCampaignHint(Node& cell) {
  cell.removeChildByTag(kHintTag);
  if (Guide::Instance().getGuideLayer() || navigator().isOn(ControllerType::SCENARIO_CONTROLLER)) return;
  if (gameData().checkSystemOpenCondition(Feature::Talents, false)) return;
  Node* holder = cell.addChild(make<Node>(), 0, kHintTag);
  holder->setName("campaignHint");
  if (Node* hint = _res(kHintRes).showIn(*holder, kHintPosition)) hint->setScale(kHintScale);
}

void askToLogOut(GameBottomBar& bar) {
  const auto logOut = [] { shell::device().callAndroid(shell::kChannelSdkBridge, "kuaifaLogout"); };
  runningScene().addChildView(PopupView::createTextPopup(_tr("confirm_logout"), {&bar, logOut}),
                              kLogoutQuestionZ);
}

}  // namespace

// An entry's number doubles as the count of the row up to it, because home is 0 and not in the
// row: kSystem gives 6 cells, kLogout gives 8.
GameBottomBar::GameBottomBar()
    : _entryCount(shell::ChannelManager::getCurrentLoginChannel() == kAccountChannel ? kLogout : kSystem) {
  setName("GameBottomBar");
  engine::LayoutBinding binding(*this);
  binding.outlet("contentSize", _contentSize)
      .outlet("spriteLeftArrow", _leftArrow)
      .outlet("spriteRightArrow", _rightArrow)
      .outlet("btnHome", _homeButton)
      .on("homeClickHandler", [this] { tabControlOnClick(kHome); });
  addChild(engine::Layouts::Instance().load("GameBottomBar.ccbi", binding.requireEveryOutlet()));
  // Keeps the layer's width but takes the height of the content node, which is bound only once the
  // layout above has loaded.
  setSize({size().width, getSize().height});
  buildRow();

  // A map or a list that reaches under the menu must not follow a finger that is on the menu.
  const auto isOnMenu = [this](const Touch& touch) { return isHit(*this, touch.location); };
  listenToTouches(*this, {.priority = kRowPriority + 1, .swallows = true, .began = isOnMenu});
  listenToTouches(*this, {.priority = kArrowPriority, .swallows = true, .began = [this](const Touch& touch) {
                            return onArrowTouched(touch);
                          }});
}

void GameBottomBar::buildRow() {
  _tableView = _contentSize->add<TableView>(Size(getSize().width, kRowHeight), Direction::Horizontal);
  _tableView->setName("bottomRow");
  _tableView->setPositionY(kRowY);
  _tableView->setTouchPriority(kRowPriority);
  _tableView->setSource(this, {.count = [this] { return _entryCount; },
                               .cellSize = kCellSize,
                               .fill = [this](TableCell& cell, int i) { fillCell(cell, i); }});
  _tableView->scrolled.connect(this, &GameBottomBar::onScroll);
  _tableView->cellHighlighted.connect(
      this, [](TableCell& cell) { cell.content<TabControlItem>()->setSelected(true); });
  // A released cell goes back to the mark of the current screen, not simply to unselected, or the
  // current entry would lose its mark.
  _tableView->cellUnhighlighted.connect(this, [](TableCell& cell) {
    cell.content<TabControlItem>()->setSelected(isCurrent(cell.index() + 1));
  });
  _tableView->cellTouched.connect(this, [this](TableCell& cell) {
    // A tap ends the lock, so the row can be scrolled by hand again.
    setIsScrollLock(false);
    tabControlOnClick(cell.index() + 1);
  });
  // Sets the arrows for the starting offset, before any scroll has happened.
  onScroll();
}

void GameBottomBar::fillCell(TableCell& cell, int index) {
  const int entry = index + 1;
  const bool hasAnimatedDot = entry == kExpedition;
  cell.removeAllChildren();
  cell.setName("bottomEntry" + std::to_string(entry));

  auto* item = cell.addChild(make<TabControlItem>(), 0, UNIT_TAG);
  item->setPosition(kItemPosition);
  item->setHighlightedTexture(make<Sprite>(kFaces[index].highlighted));
  item->setNormalTexture(make<Sprite>(kFaces[index].normal), hasAnimatedDot);
  item->setSelected(isCurrent(entry));
  // The order matters: the models behind the dots are not asked until the game data reports that
  // its systems are complete.
  item->setTipVisible(gameData().getInitSysComplete() && getTipStateForIndex(entry));
  const Vec2 corner = item->getNormalTexture()->size().center();
  // The expedition's animated dot is placed from the centre of its texture, moved 20 to the left;
  // the others use a fixed point.
  item->getTipImg()->setPosition(hasAnimatedDot ? corner + kAnimatedDotOffset : kDotPosition);
  if (entry == kCampaign) showCampaignHint(cell);
}

// Null while the entry's cell is out of view, so callers must check. Such a cell gets its state
// from fillCell later.
TabControlItem* GameBottomBar::itemOf(int entry) const {
  const TableCell* cell = _tableView->cellAt(entry - 1);
  return cell ? cell->content<TabControlItem>() : nullptr;
}

// While locked, any movement is put back to _lockX. Offsets run from minOffset, the far right end
// of the row, up to 0 at its start, so each arrow shows only when there is more on its side.
void GameBottomBar::onScroll() {
  if (_isScrollLock) _tableView->setOffset({_lockX, _tableView->offset().y});
  _leftArrow->setVisible(_tableView->offset().x < 0);
  _rightArrow->setVisible(_tableView->offset().x > _tableView->minOffset().x);
}

bool GameBottomBar::onArrowTouched(const Touch& touch) {
  // The distance is doubled to compare it with the full reach: a finger counts when it is less
  // than 28 sideways and less than 48 up or down from the arrow's centre. A hidden arrow catches
  // nothing.
  const auto reaches = [&](const Node* arrow) {
    if (!arrow->isVisibleInTree()) return false;
    const Vec2 centre = arrow->worldBounds().center();
    return std::abs(touch.location.x - centre.x) * 2 < kArrowReach.width &&
           std::abs(touch.location.y - centre.y) * 2 < kArrowReach.height;
  };
  const int way = reaches(_rightArrow) ? -1 : reaches(_leftArrow) ? 1 : 0;
  // Returning false declines the touch, leaving it to the listeners that follow.
  if (way == 0 || _isScrollLock || !_touchEnabled) return false;
  const float page = kEntriesInView * kCellSize.width;
  // A page is 4 cells of 106, or 424. Going left from -212 would give 212, which is held to 0.
  const float x = std::clamp(_tableView->offset().x + way * page, _tableView->minOffset().x, 0.f);
  _tableView->glideTo({x, _tableView->offset().y}, kScrollSeconds);
  return true;
}

void GameBottomBar::showCurrentScreen() {
  _homeButton->setSelected(isCurrent(kHome));
  for (int entry = kCampaign; entry <= _entryCount; ++entry) {
    if (TabControlItem* item = itemOf(entry)) item->setSelected(isCurrent(entry));
  }
}

// Brings the entry to the right edge of a view of four: entry 6 gives -(6 - 4) * 106 = -212, and
// entries up to 4 give 0. The offset is kept in _lockX, so a lock set afterwards holds the row
// there.
void GameBottomBar::scrollByIndex(int entry) {
  _lockX = -std::max(entry - kEntriesInView, 0) * kCellSize.width;
  _tableView->reloadData();
  _tableView->glideTo({_lockX, _tableView->offset().y}, kScrollSeconds);
}

template <class Route>
void GameBottomBar::enterController() {
  // A tap on the current screen's entry does nothing, so neither the view type nor the music is
  // touched.
  if (navigator().isOn(Route::kind)) return;
  gameData().resetViewType();
  _playBgm(BGM_MAIN);
  navigator().go(Route{});
  updateBottomTip(kCampaign);
}

void GameBottomBar::tabControlOnClick(int entry) {
  // This also stops calls made from code, not only taps by the player.
  if (!_touchEnabled) return;
  switch (entry) {
    case kHome: return enterController<route::Home>();
    case kCampaign: return enterController<route::Scenario>();
    case kExpedition:
      if (gameData().checkSystemOpenCondition(Feature::Expedition, true))
        enterController<route::Expedition>();
      return;
    case kActivities: return enterController<route::Activity>();
    case kStore:
      if (gameData().checkSystemOpenCondition(Feature::Recharge, true)) enterController<route::Shop>();
      return;
    case kCollection: return enterController<route::Collection>();
    case kSystem: return enterController<route::System>();
    // The account entries call the channel's bridge or ask a question, then go home, as they have
    // no screen of their own.
    case kUserCentre:
      shell::device().callAndroid(shell::kChannelSdkBridge, "kuaifaUserCenter");
      return enterController<route::Home>();
    case kLogout: askToLogOut(*this); return enterController<route::Home>();
  }
}

// Disabling only sets the flag. Enabling also renews the marks and the campaign hint, both of
// which depend on the screen that is now current.
void GameBottomBar::setBottomTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  if (!enabled) return;
  showCurrentScreen();
  tipScenario();
}

// Entries outside these cases never show a dot. The expedition's dot also needs an existing
// expedition and stays off while its screen is open.
bool GameBottomBar::getTipStateForIndex(int entry) {
  switch (entry) {
    case kExpedition: {
      const Expedition* expedition = gameData().getExpeditionInstance();
      return expedition && expedition->getHasNewReport() &&
             !navigator().isOn(ControllerType::EXPEDITION_CONTROLLER);
    }
    case kActivities: return Activity::Instance().getHasNewTip();
    case kStore: return Shop::Instance().getTipsFlag(ShopCurViewType::JiShi);
    default: return false;
  }
}

void GameBottomBar::updateBottomTip(std::optional<int> entry) {
  // With an entry given, both bounds are that entry and the loop runs once; without one it goes
  // from 1 to _entryCount.
  for (int each = entry.value_or(kCampaign); each <= entry.value_or(_entryCount); ++each) {
    if (TabControlItem* item = itemOf(each)) item->setTipVisible(getTipStateForIndex(each));
  }
}

void GameBottomBar::tipScenario() {
  const TabControlItem* item = itemOf(kCampaign);
  if (!item) return base::log::debug("The campaign entry is out of view");
  // The item's parent is the cell, because fillCell adds the item directly to it.
  showCampaignHint(*item->parent());
}

}  // namespace client
