/*
 * Draws the prize board once, then plays each answered shot as a chain of timers. A tap sends the
 * request, the reply's gains choose a target, the cross steps round the cells, and one arrow or
 * ten follow before the gains are shown. _isBusy marks the whole chain: it blocks new shots, and a
 * reply that finds it cleared is not played. Leaving the tab cuts the chain through resetState.
 * The model owns the shots and gains; the view keeps copies of them for the show.
 */
#include "client/view/activity/ActivityShootView.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/QuickMoney.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/BonusPopup.h"
#include "client/view/component/popup/RewardPopup.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/activity.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kArrowRes = 5020212;
constexpr int kCrossRes = 5020213;
constexpr int kShootOneRes = 5020214;
constexpr int kShootTenRes = 5020215;
constexpr int kHelpId = 1060;
constexpr float kHelpLower = 150;
constexpr int kHelpZ = 1000;
constexpr int kPopupZ = 900;
constexpr int kCelebrationZ = 800;
constexpr int kCrossZ = 10;
constexpr int kArrowZ = 20;
constexpr float kCellScale = 0.8f;
constexpr double kAfterLanding = 0.2;
constexpr double kChestGainInterval = 0.3;
// Both the number of shots asked for and the number of arrows flown when several gains are shown.
constexpr int kTenShots = 10;
constexpr int kCellTouchPriority = -10;
constexpr char kStuckArrow[] = "#act_shoot_stuck.png";

ArcheryLottery& archery() { return Activity::Instance().archery(); }

// Toasts and gains stand at 40 % of the height, which is that far below the centre.
float lowPlace() { return -0.1f * screenSize().height; }

// The running row of the event, or its first.
const cfg::ActivityConfig* eventRow() {
  // Null is possible when the configuration has no row for the event, so showItem tests the
  // result.
  if (const ActivityRun run = Activity::Instance().getActivityLeftTime(ACT_ID_BIG_WHEEL)) return run.row;
  return AllConfig::activity().findIf([](const auto& row) { return row.activity_id() == ACT_ID_BIG_WHEEL; });
}

}  // namespace

ActivityShootView::ActivityShootView(ActMenu menu) : ActivityTab(menu, "ActivityShootView") {
  LayoutBinding binding(*this, "activity_shoot_view");
  binding.outlet("node_body", _body)
      .outlet("node_board", _board)
      .outlets("item{i}", _items)
      .outlets("txtItem{i}Name", _names)
      .outlet("btnTong", _chests[0])
      .outlet("btnYin", _chests[1])
      .outlet("btnJin", _chests[2])
      .outlet("txtFTimes", _chestTimes[0])
      .outlet("txtSTimes", _chestTimes[1])
      .outlet("txtTTimes", _chestTimes[2])
      .outlet("txtTime", _time)
      .outlet("txtPriceOne", _priceOne)
      .outlet("txtPriceTen", _priceTen)
      .outlet("btnShootOne", _shootOne)
      .outlet("btnShootTen", _shootTen)
      .outlet("btnHelp", _help)
      .outlet("spPro", _bar)
      .on("backCallback", &ActivityTab::backToHall);
  addChild(Layouts::Instance().load("ActivityShootView.ccbi", binding.requireEveryOutlet()));
  // Chests are numbered from 1 for the model and from 0 in the arrays; the number is captured by
  // value, so every button keeps its own.
  for (int chest = 1; chest <= ArcheryLottery::kChests; ++chest)
    _chests[chest - 1]->tapped.connect(this, [this, chest](Button&) { openChest(chest); });
  _shootOne->tapped.connect(this, [this](Button&) { reqUseBigWheel(1); });
  _shootTen->tapped.connect(this, [this](Button&) { reqUseBigWheel(kTenShots); });
  _help->tapped.connect(this, [this](Button&) { showHelp(); });
  // Done in the constructor and not on entry, because it adds icons, frames and glows each time it
  // runs and a second call would stack them.
  showItem();
}

void ActivityShootView::onEnter() {
  ActivityTab::onEnter();
  _body->setPositionY(screenSize().height - stripHeight());
  // The tab hears its shots and claims only while it shows; the model applies them whatever shows.
  listen(archery().shot(), &ActivityShootView::onShot);
  listen(archery().chestClaimed(), &ActivityShootView::onChestClaimed);
  // The model may have counted shots while the tab was hidden, so the bar is read afresh on entry.
  getState();
}

void ActivityShootView::onExit() {
  ActivityTab::onExit();
  resetState();
}

// Drops a show in progress. Both timers must go, or the next step or arrow would still play after
// the tab has left; clearing _isBusy lets the buttons work on return.
void ActivityShootView::resetState() {
  _stepTimer.cancel();
  _arrowTimer.cancel();
  _isBusy = false;
  _run.reset();
  if (_cross) _cross->removeFromParent();
  // startMove, step and endRun test this pointer before they use it, so it must not outlive the
  // node.
  _cross = nullptr;
}

void ActivityShootView::showItem() {
  // Kept as a member because startMove later looks up the won prize's cell in it.
  _cells = ArcheryLottery::cells();
  for (int i = 0; i < std::ssize(_cells); ++i) {
    const ArcheryLottery::Cell& cell = _cells[i];
    Node& place = *_items[i];
    auto icon = make<DropItemView>(cell.configId, cell.count, cell.type);
    // The count is written even for a single prize.
    if (cell.count <= 1) icon->setShowString(fmt::format("{}", cell.count));
    icon->keepCountInside();
    _names[i]->setText(icon->getName());
    place.addChild(icon);
    place.add<Sprite>("#act_kuang.png");
    place.setScale(kCellScale);
    // Copied out so that the touch handler holds no reference into _cells, whose elements would be
    // replaced by another fill.
    const int configId = cell.configId;
    listenToTouches(
        place, {.priority = kCellTouchPriority,
                .began = [icon = icon.get()](const Touch& touch) { return isHit(*icon, touch.location); },
                .ended =
                    [&place, configId](const Touch& touch) {
                      if (touch.isTap() && configId > 0)
                        TipsInfo::showTip(&place, configId, {.byConfigOnly = true});
                    }});
  }
  for (int chest = 1; chest <= ArcheryLottery::kChests; ++chest)
    _chestTimes[chest - 1]->setText(fmt::format("{}次", ArcheryLottery::chestCount(chest)));
  if (const auto* row = eventRow()) {
    const std::string dates = QuickMoney::datesText(row->open_date(), row->close_date());
    // The separator is four characters long, so the closing date starts at split + 4.
    const auto split = dates.find(" -- ");
    _time->setText(_tr("startTime:%{count1} -- endTime:%{count2}",
                       {{"count1", dates.substr(0, split)}, {"count2", dates.substr(split + 4)}}));
  }
  const std::pair<Button*, int> glows[] = {{_shootOne, kShootOneRes}, {_shootTen, kShootTenRes}};
  for (const auto& [button, res] : glows) _res(res).loopIn(*button, button->size().center(), -1);
  _shootOne->add<Sprite>("#act_btn_shebao.png")->setPosition(_shootOne->size().center());
  _shootTen->add<Sprite>("#act_btn_shilianshe.png")->setPosition(_shootTen->size().center());
  const int64_t price = ArcheryLottery::shotPrice();
  _priceOne->setText(fmt::format("{}", price));
  // Ten shots cost exactly ten times one: a price of 20 shows 200.
  _priceTen->setText(fmt::format("{}", price * kTenShots));
}

// Copies the count from the model and scales the bar to it. endRun calls this after the cross has
// stopped, so the bar does not give the shot away while the cross is still running.
void ActivityShootView::getState() {
  _shots = ArcheryLottery::shotsMade();
  _bar->setScaleX(ArcheryLottery::barScale(_shots));
}

void ActivityShootView::openChest(int chest) {
  _playSnd(SFX_CLICK);
  // The popup opens whatever the count is; the test comes when the player asks for the rewards. It
  // uses _shots, the count behind the bar, so a shot whose cross is still running does not count
  // yet.
  auto popup =
      PopupView::createBonusPopup(ArcheryLottery::chestRewards(chest),
                                  {this,
                                   [this, chest](bool isFetched) {
                                     if (!isFetched) return;
                                     if (_shots < ArcheryLottery::chestCount(chest))
                                       return prompts().toast(_tr("NotEnoughTimes"), Prompts::Place::Low);
                                     archery().claimChest(chest);
                                   }},
                                  false);
  popup->sprite5_title().setFrame(SpriteFrame("#act_title_lingqujiangli.png"));
  popup->setName("archery_chest_popup");
  addChild(popup, kPopupZ);
}

void ActivityShootView::onChestClaimed(const proto::ReqBigWheelAwardResult& reply) {
  if (reply.state() != reply.Success) {
    prompts().toast(_tr(proto::ReqBigWheelAwardResult::State_Name(reply.state())), Prompts::Place::Low);
    return;
  }
  // Gains rise one after another, 0.3 seconds apart: three of them start at 0, 0.3 and 0.6.
  const GainedItems& gains = archery().lastChestGains();
  for (int i = 0; i < std::ssize(gains); ++i)
    prompts().floatGain(gains[i], lowPlace(), kChestGainInterval * i);
}

void ActivityShootView::reqUseBigWheel(int times) {
  _playSnd(SFX_CLICK);
  if (_isBusy) return;
  // Set before the request goes out, since onShot ignores replies while the flag is down.
  _isBusy = true;
  archery().shoot(times);
}

void ActivityShootView::onShot(const proto::ReqUseBigWheelResult& reply) {
  // resetState lowers the flag on leaving, so a late reply to a shot from before then starts no
  // show.
  if (!_isBusy) return;
  if (reply.state() != reply.Success) {
    // A refused shot starts no animation, so nothing later in the chain would free the buttons.
    _isBusy = false;
    prompts().toast(_tr(proto::ReqUseBigWheelResult::State_Name(reply.state())), Prompts::Place::Low);
    return;
  }
  const GainedItems& gains = archery().lastShotGains();
  // Nothing to show for a shot that brought nothing new: the bar moves on and the buttons are free again.
  if (gains.empty()) {
    getState();
    _isBusy = false;
    return;
  }
  startMove(gains);
}

Vec2 ActivityShootView::cellCentre(int cell) const {
  // Cells count from 1. A number outside the board gives a default point instead of reading past
  // the array.
  if (cell < 1 || cell > ArcheryLottery::kCells) return {};
  return _items[cell - 1]->position();
}

void ActivityShootView::startMove(const GainedItems& gains) {
  _gains = gains;
  _arrowsLanded = 0;
  // The number of gains, not of shots, picks the show. One gain sends the cross to the cell that
  // holds it; several send it to a random cell from 2 up, which just ends the run, as the arrows
  // then land at random points.
  _target = gains.size() == 1 ? ArcheryRun::targetOf(_cells, gains.front())
                              : static_cast<int>(base::Random::Instance().between(2, ArcheryLottery::kCells));
  if (_cross) _cross->removeFromParent();
  // Placed at a default point for the moment; step moves it to the first cell of the run before
  // this call ends.
  _cross = _res(kCrossRes).loopIn(*_board, {}, kCrossZ);
  _run.start(ArcheryRun::pathTo(_target));
  step();
}

// The cross stands on the run's cell for the stop that has begun, then moves on.
void ActivityShootView::step() {
  if (_cross) _cross->setPosition(cellCentre(_run.cell()));
  // Stops are counted in hundredths of a second, so 15 waits 0.15 seconds. The run gives a length
  // for every stop, which lets the pace change along the way.
  const double seconds = _run.stopHundredths() / 100.0;
  // One timer is reused for the whole run: while next() finds another cell, step sets it again,
  // and otherwise endRun takes over.
  _stepTimer = scheduler().after(seconds, {this, [this](double) {
                                             if (_run.next()) return step();
                                             endRun();
                                           }});
}

void ActivityShootView::endRun() {
  if (_cross) _cross->removeFromParent();
  _cross = nullptr;
  const bool isSingle = _gains.size() == 1;
  // A single gain strikes its own cell. When no cell was found for it, the target is not above 0
  // and the arrow falls at a random point, as with several gains.
  shootArrow(isSingle && _target > 0 ? cellCentre(_target) : randomPoint());
  getState();
}

Vec2 ActivityShootView::randomPoint() const {
  // The centres of the first and last cells are taken as opposite corners of the area for random
  // arrows.
  const Vec2 first = cellCentre(1);
  const Vec2 last = cellCentre(ArcheryLottery::kCells);
  auto& dice = base::Random::Instance();
  // The bounds are put in order first, because a coordinate may fall from the first cell to the
  // last: 300 and -300 become a draw from -300 to 300. Fractions are cut off, so the points lie on
  // whole units.
  const auto between = [&](float a, float b) {
    return static_cast<float>(
        dice.between(static_cast<int64_t>(std::min(a, b)), static_cast<int64_t>(std::max(a, b))));
  };
  return {between(first.x, last.x), between(first.y, last.y)};
}

void ActivityShootView::shootArrow(Vec2 point) {
  const Res arrow = _res(kArrowRes);
  arrow.showIn(*_board, point, kArrowZ);
  // The landing waits for the flight effect's own length, so changing that effect also changes the
  // pace of ten arrows.
  _arrowTimer = scheduler().after(arrow.duration, {this, [this, point](double) { arrowLanded(point); }});
}

// An arrow stays where it struck.
void ActivityShootView::arrowLanded(Vec2 point) {
  _board->add<Sprite>(kStuckArrow)->setPosition(point);
  ++_arrowsLanded;
  // The flight's timer has fired by now, so the same member serves for the short pause before the
  // next arrow or the result.
  _arrowTimer = scheduler().after(kAfterLanding, {this, [this](double) { afterArrow(); }});
}

void ActivityShootView::afterArrow() {
  // Tests the same condition as startMove, so a show that began with one gain ends after one
  // arrow.
  if (_gains.size() == 1) {
    prompts().floatGain(_gains.front(), lowPlace(), 0);
    return finishShot();
  }
  // The count already includes the arrow just landed: after the ninth, 9 < 10 shoots again, and
  // after the tenth the list opens.
  if (_arrowsLanded < kTenShots) return shootArrow(randomPoint());
  auto popup = PopupView::createRewardPopup(_gains);
  popup->popup2RewardTitle().setFrame(SpriteFrame("#act_title_huodejiangli.png"));
  popup->setName("archery_rewards_popup");
  addChild(popup, kPopupZ);
  // The fanfare starts with the list already open; its z-order of 800 keeps it behind the popup at
  // 900.
  finishShot();
}

void ActivityShootView::finishShot() {
  // The buttons are free before the fanfare begins, so a new shot need not wait for it to finish.
  _isBusy = false;
  celebrate();
}

// The fanfare of a level reached, without its words.
void ActivityShootView::celebrate() {
  auto celebration = make<Node>();
  celebration->setName("archery_celebration");
  Node* effectNode = nullptr;
  Node* words = nullptr;
  LayoutBinding binding(*celebration, "LevelUpAnimationCCB");
  // The handler captures a plain pointer; an owning one would let the node hold itself through its
  // own layout.
  binding.outlet("effectNode", effectNode)
      .outlet("spLevelUp", words)
      .on("playCompleteHandler", [node = celebration.get()] { node->removeFromParent(); })
      .on("playEffect", [] {});
  celebration->addChild(Layouts::Instance().load("LevelUpAnimation.ccbi", binding.requireEveryOutlet()));
  // The binding fills this pointer during the load, so it can't be used any earlier.
  words->setVisible(false);
  addChild(celebration, kCelebrationZ);
}

void ActivityShootView::showHelp() {
  _playSnd(SFX_CLICK);
  auto help = make<HelpView>();
  HelpView* shown = help.get();
  // The help stands above everything else the tab adds: 1000 against 900 for popups and 800 for
  // the fanfare.
  addChild(help, kHelpZ);
  shown->addHelpBox(kHelpId, {0, -kHelpLower}, true);
}

}  // namespace client
