/*
 * Shows one mine, the player's own or another player's, and turns taps on it into requests or
 * further screens. Entering loads the layout hidden and starts a poll; the poll waits for a ready
 * flag in the shared Mining model, fills the layout once and reveals it. Which flag is awaited,
 * which panels exist and what a hole tap does all follow from the ownership read in the
 * constructor. For another player's mine the own-only panels are removed and their pointers
 * nulled, so code reachable in both cases tests them first. Card choices go to a picker shown
 * through the controller, and leaving clears both ready flags.
 */
#include "client/view/mining/MiningFieldView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "client/common/Clock.h"
#include "client/config/SoundFiles.h"
#include "client/controller/mining/MiningController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/friend/Friend.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/mining/Mining.h"
#include "client/model/mining/MiningCard.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/mining/MineHoleView.h"
#include "client/view/mining/MiningCountdown.h"
#include "client/view/mining/SelectCardListView.h"
#include "engine/action/Actions.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "mining/mining.plist";
// Five checks a second, so a mine that has arrived is drawn within about 0.2 seconds.
constexpr double kPollSeconds = 0.2;
constexpr int kHelpBox = 1026;
constexpr int kHelpZ = 1000;
constexpr int kPopupZ = 100;
constexpr float kWorkerCellWidth = 112;
constexpr float kHeadScale = 0.8f;
constexpr double kBlinkSeconds = 1.2;
constexpr double kPanelSeconds = 0.15;
constexpr float kReportWidth = 372;
constexpr float kReportHeight = 45;
constexpr float kReportFont = 20;
constexpr float kReportRightMargin = 25;
// Lower numbers get a touch first: the panel's widgets at -140, the panel at -135, this closer at
// -129 and the field's drag at 0. Keep that order when changing one of them.
constexpr int kReportCloserPriority = -129;
// The panel lies over the holes, and its own widgets go first.
constexpr int kReportPanelPriority = -135;
constexpr int kReportWidgetPriority = -140;
// Each frame keeps 95% of the step until it is 1 or less. A last step of 20 glides for 59 frames
// and covers about 380 units, unless a bound stops it sooner.
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideEnd = 1;
constexpr int kDragPriority = 0;
constexpr int kWorkerWillFinishMinutes = 3;

Mining& mining() { return Mining::Instance(); }

// A place that the player's rank does not open yet is drawn in grey, head and frame alike.
void setGrayWithin(Node& node, bool isGray) {
  // Nodes of other kinds are left as they are and only passed through to their children. Passing
  // false takes the grey off again, which a reused cell needs.
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setGray(isGray);
  if (auto* slice = dynamic_cast<NineSlice*>(&node)) slice->setGray(isGray);
  for (const auto& child : node.children()) setGrayWithin(*child, isGray);
}

// A worker's place on the strip: its head, name, state and time left.
class WorkerCell : public Node {
public:
  WorkerCell() {
    LayoutBinding binding(*this, "MiningWorkerCell");
    binding.outlet("nodeHead", _headHolder)
        .outlet("labelName", _name)
        .outlet("spriteState", _badge)
        .outlet("labelTime", _time)
        .outlet("labelLocked", _locked);
    // This load fills the pointers bound above, so the head can be added to its holder only
    // afterwards.
    addChild(Layouts::Instance().load("MiningWorkerCell.ccbi", binding.requireEveryOutlet()));
    _head = _headHolder->add<CardHeadView>();
    _head->setScale(kHeadScale);
    // The head takes no clicks of its own; taps on the strip are handled through the table's
    // cellTouched.
    _head->enableClick(false);
  }

  // Runs again on the same cell whenever the table refills it, so it sets or hides each part anew
  // instead of relying on a fresh cell. A null worker means an empty place, which may be open or
  // locked.
  void show(int slot, std::shared_ptr<MiningCard> worker, bool isUnlocked) {
    _worker = std::move(worker);
    setName("workerCell" + std::to_string(slot));
    // Ends the countdown of the worker shown before. Left running, it would tick alongside the new
    // one and take two seconds off per second.
    unscheduleAll();
    // The blink repeats forever, so the old one has to go before another is started or for a place
    // left empty.
    _badge->stopAllActions();
    _head->setCard(_worker ? _worker->getCardInfo() : nullptr);
    _head->setLocked(!isUnlocked);
    setGrayWithin(*_head, !isUnlocked);
    _locked->setVisible(!isUnlocked);
    // The caption is written only for a locked place; an open one just hides it. A slot without a
    // rank name gets an empty caption rather than a lone suffix.
    if (!isUnlocked) {
      const std::string rank = Mining::getOfficialNameWithPos(slot);
      _locked->setText(rank.empty() ? std::string() : rank + _tr("OPEN"));
    }
    _name->setVisible(_worker != nullptr);
    _badge->setVisible(_worker != nullptr);
    // Hidden until drawState finds the worker at work, so an empty or idle place shows no time.
    _time->setVisible(false);
    if (!_worker) return;
    _name->setText(_worker->getName());
    // One blink lasts 2.4 seconds, 1.2 out and 1.2 in, whichever badge is showing.
    _badge->run(repeatForever(sequence(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds))));
    drawState();
  }

  const std::shared_ptr<MiningCard>& worker() const { return _worker; }
  // False for an empty place too, so callers need no null test of their own.
  bool isWorking() const { return _worker && _worker->getWorkState() == proto::Card::MINE_WORK; }

private:
  // Draws either state from the worker's current one. It runs from show and once more from tick
  // when the work runs out, so it must both show and hide the time.
  void drawState() {
    _badge->setFrame(FrameCache::Instance().frame(isWorking() ? "dagongzhong.png" : "kongxianzhong.png"));
    _time->setVisible(isWorking());
    if (!isWorking()) return;
    // Start 1000 and duration 3600 at server time 4000 leave 600 seconds. Work that is already
    // overdue gives 0 instead of a negative time, and the first tick then turns the worker idle.
    _left = std::max<int64_t>(
        0, _worker->getStart() + _worker->getDuration() - Clock::Instance().getCurServerUtcTime());
    showTime();
    // The clock is read only once, above; from here the time is counted down locally, one second
    // per tick.
    _ticking = schedule(1, [this] { tick(); });
  }

  void tick() {
    _left = std::max<int64_t>(0, _left - 1);
    if (_left > 0) return showTime();
    // The work is over: the worker is idle on the client at once, before the server says so.
    unscheduleAll();
    // The state is held both by the mining card and by its card info. Both are changed so that
    // they agree, and before drawState, which reads the first of them.
    _worker->setWorkState(proto::Card::MINE_NORMAL);
    if (const auto& card = _worker->getCardInfo()) card->setWorkState(proto::Card::MINE_NORMAL);
    drawState();
  }

  void showTime() {
    // Minutes are whole here, so the notice starts at 239 seconds (3 minutes) while 240 still
    // shows the countdown. Zero is excluded and shows as a countdown.
    const bool isEnding = _left / 3600 == 0 && (_left % 3600) / 60 <= kWorkerWillFinishMinutes && _left > 0;
    _time->setText(isEnding ? _tr("WILL_FINISH") : countdownText(_left));
  }

  std::shared_ptr<MiningCard> _worker;
  Node* _headHolder = nullptr;
  CardHeadView* _head = nullptr;
  Label *_name = nullptr, *_time = nullptr, *_locked = nullptr;
  Sprite* _badge = nullptr;
  Timer _ticking;
  int64_t _left = 0;
};

}  // namespace

MiningFieldView::MiningFieldView(MiningController& delegate)
    : ViewWithEave("MiningFieldView"), _delegate(delegate) {
  // Added before the layout is loaded in onEnter and taken away again in onExit.
  FrameCache::Instance().addSheet(kSheet);
  setTabControlEnabled(false);
  setHelpEnabled(true);
  setTitleTextureName("#mine-image-paibian.png");
  // Read once and kept: the view stays with this kind of mine even if the model's answer changes
  // later.
  _isOwnMine = mining().getIsMyMining();
}

void MiningFieldView::loadLayout() {
  LayoutBinding binding(*this);
  binding.outlet("nodeField", _field)
      .outlet("spriteField", _fieldPicture)
      .outlet("nodeWorkers", _workers)
      .outlet("nodeEarnings", _earnings)
      .outlet("nodeReports", _reports)
      .outlet("nodeReportList", _reportList)
      .outlet("btnInfo", _infoButton)
      .outlet("labelMineName", _mineName)
      .outlet("labelCoin", _coin)
      .outlet("labelLoyalty", _loyalty)
      .on("earnBtnCallBack", this, &MiningFieldView::earnBtnCallBack)
      .on("mineInfoBtnCallBack", this, &MiningFieldView::mineInfoBtnCallBack)
      .on("hidenfoBtnCallBack", this, &MiningFieldView::hidenfoBtnCallBack)
      .on("friendMineBtnCallBack", this, &MiningFieldView::friendMineBtnCallBack);
  // The same layout serves both kinds of mine and every outlet is required, so the own-only panels
  // are loaded first and removed below where they don't belong.
  _layout = getListContainer().addChild(
      Layouts::Instance().load("MiningFieldView.ccbi", binding.requireEveryOutlet()));
  _layout->get<Label>("labelEarningsCaption").setText(_tr("miner_reward_font"));
  if (!_isOwnMine) {
    // The cast gives the braced list a single element type; a Button pointer among Node pointers
    // would not compile.
    for (Node* panel : {_earnings, _workers, static_cast<Node*>(_infoButton), _reports})
      panel->removeFromParent();
    // The removed nodes must not be reached again. Later code takes a null _workers as "no strip"
    // and a null _reports as "no report panel".
    _earnings = _workers = _reports = _reportList = nullptr;
    _infoButton = nullptr;
    _mineName->setText(mining().getUserName() + _tr("miner"));
  } else {
    _mineName->setText(_tr("MY_MING"));
  }
  listenToDrags();
  // Until the mine has arrived only the frame shows.
  _layout->setVisible(false);
}

void MiningFieldView::onEnter() {
  ViewWithEave::onEnter();
  // The layout is loaded on the first entry only; entering the same view again keeps the one it
  // has.
  if (!_layout) loadLayout();
  schedule(kPollSeconds, [this] { pollData(); });
  _executeNewBird();
}

void MiningFieldView::onExit() {
  ViewWithEave::onExit();
  // Both flags are cleared whichever mine was shown, so that the next view waits for a new arrival
  // instead of building on a flag left standing.
  mining().setMyMiningDataIsOk(false);
  mining().setFriendMiningDataIsOk(false);
  // Another view may have registered itself by now, and its entry must stay.
  if (_delegate.getCurMiningView() == this) _delegate.setCurMiningView(nullptr);
  FrameCache::Instance().removeSheet(kSheet);
}

// The screen waits for its mine without a spinner and without end.
void MiningFieldView::pollData() {
  if (_isBuilt) return;
  if (_isOwnMine) {
    if (!mining().getMyMiningDataIsOk()) return;
    // Every later poll returns at its first line from here on, so the parts below are built once
    // per view.
    _isBuilt = true;
    initWorkerStrip();
    initReportList();
    initEarnings();
    initMineHole();
    _layout->setVisible(true);
    // The arrival is used up only after everything has been built from it.
    mining().setMyMiningDataIsOk(false);
  } else {
    if (!mining().getFriendMiningDataIsOk()) return;
    _isBuilt = true;
    // Only the holes are needed here, since the panels for workers, earnings and reports were
    // removed in loadLayout.
    initMineHole();
    _layout->setVisible(true);
    mining().setFriendMiningDataIsOk(false);
  }
}

void MiningFieldView::initEarnings() {
  _coin->setText(fmt::format("{}", mining().getCoinReward()));
  _loyalty->setText(fmt::format("{}", mining().getloyaltyReward()));
}

void MiningFieldView::initMineHole() {
  // The states are derived before the loop, which hands the model to each hole.
  mining().deriveHoleStates();
  for (int slot = 1; slot <= Mining::kHoleCount; ++slot) {
    Node& anchor = _layout->get("hole" + std::to_string(slot));
    anchor.removeAllChildren();
    auto* hole = anchor.add<MineHoleView>(slot, mining());
    hole->setTapCallback({this, [this](const MineHoleView& tapped) { onHoleTapped(tapped); }});
    // Slots count from 1, as in the layout's names, and the array from 0: hole3 is _holes[2]. The
    // array has 8 entries, so kHoleCount must not exceed that.
    _holes[slot - 1] = hole;
  }
}

void MiningFieldView::initWorkerStrip() {
  Node& holder = _layout->get("nodeWorkerList");
  holder.removeAllChildren();
  auto* list = holder.add<TableView>(holder.size(), Direction::Horizontal);
  _workerList = list;
  // The strip has its eight cells however many workers there are; fillWorkerCell decides which are
  // filled, empty or locked. The table counts from 0 and slots from 1, hence the added 1 here and
  // in the touch handler.
  list->setSource(this, {.count = [] { return kWorkerCells; },
                         .cellSize = {kWorkerCellWidth, holder.size().height},
                         .fill = [this](TableCell& cell, int index) { fillWorkerCell(cell, index + 1); }});
  list->cellTouched.connect(this, [this](TableCell& cell) { onWorkerTapped(cell.index() + 1); });
}

void MiningFieldView::fillWorkerCell(Node& cell, int slot) {
  // A recycled cell keeps its WorkerCell as first child, which is reused. The cast relies on
  // nothing else being put there first.
  auto* view = cell.children().empty() ? cell.add<WorkerCell>()
                                       : static_cast<WorkerCell*>(cell.children().front().get());
  view->setPosition(kWorkerCellWidth / 2, 0);
  const auto workers = mining().getWorkCards();
  // With 3 workers and a card count of 4, slots 1 to 3 show workers, slot 4 is open but empty, and
  // slots 5 to 8 are locked.
  view->show(slot, slot <= std::ssize(workers) ? workers[slot - 1] : nullptr,
             slot <= mining().getMyCardCount());
}

// A locked place explains itself with a toast, a busy worker ignores the tap, and an idle or empty
// place opens the picker.
void MiningFieldView::onWorkerTapped(int slot) {
  if (slot > mining().getMyCardCount())
    return prompts().toast(_tr("OPEN_MINE_NEED_OFFICIAL"), Prompts::Place::Low);
  // The state is read from the cell on screen, so a worker whose time has just run out there can
  // be replaced at once. A place without a cell does nothing.
  const TableCell* cell = _workerList ? _workerList->cellAt(slot - 1) : nullptr;
  const auto* view =
      cell && !cell->children().empty() ? static_cast<WorkerCell*>(cell->children().front().get()) : nullptr;
  if (!view || view->isWorking()) return;
  _playSnd(SFX_CLICK);
  // An id of 0 stands for an empty place.
  const int current = view->worker() ? view->worker()->getId() : 0;
  auto cards = Mining::getAllCardData(current);
  sortCards(cards, SortType::LEVEL_DOWN, SortType::RARE_UP);
  // This picker gets no initWorkInfo, because appointing a worker sends no mine owner and no hole
  // position.
  auto picker = make<SelectCardListView>(SelectCardListView::Use::Worker);
  if (current != 0) picker->setCurSelectCardId(current);
  picker->initCardListView(std::move(cards));
  _delegate.showPicker(picker);
}

void MiningFieldView::initReportList() {
  _reportList->removeAllChildren();
  auto* list = _reportList->add<TableView>(_reportList->size());
  list->setSource(
      this,
      {.count = [] { return static_cast<int>(Mining::Instance().getAttackReportData().size()); },
       .cellSize = {kReportWidth, kReportHeight},
       .fill =
           [](TableCell& cell, int index) {
             cell.removeAllChildren();
             const auto& reports = Mining::Instance().getAttackReportData();
             // If the reports have become fewer since the table counted them, the cell stays empty
             // instead of reading past the end.
             if (index >= std::ssize(reports)) return;
             auto* row = cell.add<RichText>(reports[index], Size{kReportWidth, kReportHeight}, kReportFont);
             row->setName("reportRow" + std::to_string(index + 1));
           }});
  // Set after the table is added so that it is covered too. The widgets then come before the
  // panel's own listener, which would otherwise swallow their touches.
  setTouchPriorityWithin(*_reports, kReportWidgetPriority);
  // A touch on the panel ends here and reaches neither the closer nor the field beneath.
  listenToTouches(*_reports,
                  {.priority = kReportPanelPriority, .swallows = true, .began = [this](const Touch& touch) {
                     return isHit(*_reports, touch.location);
                   }});
}

// Locked holes react only in the own mine and open ones only in another player's. An occupied hole
// shows its card in the own mine and offers a fight elsewhere.
void MiningFieldView::onHoleTapped(const MineHoleView& hole) {
  const int slot = hole.slot();
  switch (hole.state()) {
    case Mining::HoleState::Locked:
      if (_isOwnMine) tapLockedHole(slot);
      return;
    case Mining::HoleState::Open:
      // The picker's position counts from 0, so slot 3 is sent as 2. The first number is cast to
      // SelectCardListView::Use and has to match that enum.
      if (!_isOwnMine) openPicker(2, slot - 1);
      return;
    case Mining::HoleState::Occupied: {
      const auto* occupant = hole.occupant();
      if (!occupant) return;
      if (_isOwnMine) {
        // A config id of 0 means there is no card to show.
        if (occupant->info().config_id() != 0) make<OrbitCard>(occupant->info().config_id())->show();
        return;
      }
      // The player's own worker in another player's mine can't be challenged.
      if (occupant->ower() == player().getId()) return;
      openChallenge(hole);
      return;
    }
  }
}

// Only the next hole may be opened; the gold is the gold at the tap.
void MiningFieldView::tapLockedHole(int slot) {
  const int open = mining().getPosCount();
  // With 3 holes open only slot 4 reacts; slots 5 and up stay silent.
  if (slot != open + 1) return;
  _playSnd(SFX_CLICK);
  const int price = Mining::getAddMinerPosCostMoneyWithIndex(open + 1);
  const int64_t gold = player().getMoney();
  auto popup = PopupView::createTextPopup(_tr("spend_%{count}_for_mining_hole?", {{"count", price}}),
                                          {this, [price, gold] {
                                             // Gold equal to the price is enough. With less, the
                                             // notice appears and no request is sent.
                                             if (gold < price) return gameData().notifyForPoorMoney();
                                             Mining::Instance().InteractAddMinesPosC2S();
                                           }});
  runningScene().addChildView(popup, kPopupZ);
}

void MiningFieldView::openChallenge(const MineHoleView& hole) {
  _playSnd(SFX_CLICK);
  // The ids are copied out because the popup's callbacks run later and must not depend on the hole
  // still being there.
  const int64_t ownerId = hole.occupant()->ower();
  const int configId = hole.occupant()->info().config_id();
  const int position = hole.slot() - 1;
  auto popup =
      PopupView::createTextPopupWithPath({.text = _tr("fighting_for_mining_hole?"),
                                          .leftCallBack = {this, [this, ownerId] { showOccupant(ownerId); }},
                                          .rightCallBack = {this,
                                                            [this, configId, position] {
                                                              // Stored before the picker opens, since its duel
                                                              // reads this id to draw the opponent.
                                                              mining().setPkTargetCardConfigId(configId);
                                                              openPicker(3, position);
                                                            }},
                                          .leftNorBtn = "#miner_ziliao_nor.png",
                                          .leftSelBtn = "#miner_ziliao1-sel.png",
                                          .rightNorBtn = "#juedou_nor.png",
                                          .rightSelBtn = "#juedou1.png"});
  runningScene().getPopupNode().addChild(popup, kPopupZ);
}

// The card opens when this very lookup is answered, and not at all when it fails.
void MiningFieldView::showOccupant(int64_t ownerId) {
  // Remembered so that showFriendInfo can match the answer to the question; a second lookup
  // replaces the first.
  _lookedUp = ownerId;
  // The listener is handed over weakly, so the pending lookup doesn't keep this view alive.
  Friend::Instance().QueryPlayerShowC2S(FriendListType::AnyPlayer, ownerId,
                                        base::Weak<FriendInfoListener>(this));
}

void MiningFieldView::showFriendInfo(FriendListType type) {
  const auto shown = Friend::Instance().getFriendDataWithFriendId(_lookedUp, type);
  // A failed lookup, or an entry for someone else, opens nothing.
  if (!shown || shown->getFriendId() != _lookedUp) return;
  runningScene().getPopupNode().addChild(PopupView::createFriendInfoPopup(shown.get(), {}, true), kPopupZ);
}

void MiningFieldView::openPicker(int use, int position) {
  auto picker = make<SelectCardListView>(static_cast<SelectCardListView::Use>(use));
  // The owner is the one whose mine the model holds at this moment, and only idle workers are
  // offered below.
  picker->initWorkInfo(position, mining().getUserId());
  picker->initCardListView(mining().getIdelWorkCards());
  _delegate.showPicker(picker);
}

void MiningFieldView::earnBtnCallBack() {
  _playSnd(SFX_CLICK);
  // Only sends the request; the two reward labels are written in initEarnings alone.
  mining().InteractGetCoinC2S();
}

void MiningFieldView::mineInfoBtnCallBack() {
  // The panel is missing in another player's mine, and a living closer means that it is already
  // open.
  if (!_reports || _reportCloser) return;
  _playSnd(SFX_CLICK);
  // A hide still in progress would pull the panel the other way. hidenfoBtnCallBack does the same
  // for a show in progress.
  _reports->stopAllActions();
  _reports->run(moveTo(kPanelSeconds, {0, _reports->position().y}));
  _infoButton->setVisible(false);
  // An empty node that only carries the listener below; removing it ends the listener, and its
  // presence marks the panel as open.
  auto* closer = _layout->add<Node>();
  closer->setName("reportCloser");
  _reportCloser = closer;
  // Measured in the list's own coordinates. The last 25 units on the right count as outside, so in
  // a list 372 wide an x of 350 closes the panel.
  const auto outsideList = [this](Vec2 point) {
    const Vec2 local = _reportList->toLocal(point);
    return local.x < 0 || local.y < 0 || local.x > _reportList->size().width - kReportRightMargin ||
           local.y > _reportList->size().height;
  };
  listenToTouches(*closer, {.priority = kReportCloserPriority,
                            .swallows = true,
                            // The hide button closes the panel itself.
                            .began =
                                [this, outsideList](const Touch& touch) {
                                  const Node* hide = _layout->find("btnHideReports");
                                  return outsideList(touch.location) &&
                                         !(hide && isHit(*hide, touch.location));
                                },
                            .ended =
                                [this, outsideList](const Touch& touch) {
                                  // Tested again at release, so a touch that starts outside but
                                  // ends on the list leaves the panel open.
                                  if (outsideList(touch.location)) hidenfoBtnCallBack();
                                }});
}

void MiningFieldView::hidenfoBtnCallBack() {
  if (!_reports) return;
  _reports->stopAllActions();
  // Moved left by its full width, which puts the panel just outside its parent's left edge.
  _reports->run(moveTo(kPanelSeconds, {-_reports->size().width, _reports->position().y}));
  // The closer has to go, or mineInfoBtnCallBack would take the panel for open and refuse to show
  // it again.
  if (Node* closer = _reportCloser.get()) closer->removeFromParent();
  _infoButton->setVisible(true);
}

void MiningFieldView::friendMineBtnCallBack() {
  _playSnd(SFX_CLICK);
  navigator().go(route::Friends{});
}

void MiningFieldView::onHelpHandler() {
  // An open guide overlay is dismissed before the help covers the screen.
  if (GuideOverlay* guide = Guide::Instance().getGuideLayer()) guide->dismiss();
  auto help = make<HelpView>();
  runningScene().addChild(help, kHelpZ);
  help->addHelpBox(kHelpBox, {}, true);
}

// The field follows the finger, and glides on when let go, slower each frame. Wherever the finger is over
// the worker strip, or above it, the strip has it and the field does not move.
void MiningFieldView::listenToDrags() {
  // Another player's mine has no strip, so there the whole field can be dragged.
  const auto isOverStrip = [this](Vec2 point) { return _workers && point.y >= _workers->toWorld({0, 0}).y; };
  listenToTouches(*_field, {.priority = kDragPriority,
                            .began =
                                [this, isOverStrip](const Touch& touch) {
                                  if (!isHit(*_field, touch.location) || isOverStrip(touch.location))
                                    return false;
                                  // Touching the field stops a glide. Clearing the step keeps a
                                  // touch without movement from setting the old glide off again at
                                  // release.
                                  _glide.cancel();
                                  _dragStep = 0;
                                  return true;
                                },
                            .moved =
                                [this, isOverStrip](const Touch& touch) {
                                  // The last step is kept while the finger is over the strip, so
                                  // coming back and letting go on the field can still glide.
                                  if (isOverStrip(touch.location)) return;
                                  _dragStep = touch.delta().x;
                                  moveFieldBy(_dragStep);
                                },
                            .ended =
                                [this, isOverStrip](const Touch& touch) {
                                  if (!isOverStrip(touch.location)) glide();
                                }});
}

void MiningFieldView::glide() {
  // A step of 1 or less in either direction is too slow to glide.
  if (std::abs(_dragStep) <= kGlideEnd) return;
  _glide.cancel();
  _glide = scheduleEachFrame([this] {
    // Remembered to notice a clamped move: if the position is unchanged afterwards, the field is
    // at a bound.
    const float before = _fieldPicture->position().x;
    moveFieldBy(_dragStep);
    _dragStep *= kGlideDecay;
    // At a bound the field stops where it is clamped.
    if (std::abs(_dragStep) <= kGlideEnd || _fieldPicture->position().x == before) _glide.cancel();
  });
}

void MiningFieldView::moveFieldBy(float step) {
  // A field 640 wide with a picture of 1000 lets x run from -360 to 0. A picture narrower than the
  // field would give a positive bound; min turns it into 0, which pins the picture and keeps the
  // clamp's range valid.
  const float lowest = std::min(0.f, _field->size().width - _fieldPicture->size().width);
  _fieldPicture->setPosition(std::clamp(_fieldPicture->position().x + step, lowest, 0.f),
                             _fieldPicture->position().y);
}

}  // namespace client
