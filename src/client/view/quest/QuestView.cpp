/*
 * Shows the quest screen: a tab with the daily board, when that feature is open, and a tab with
 * the normal tasks. QuestView registers itself with the quest model and builds a fresh list for
 * the chosen tab on each switch or update. Both lists keep their entries in a QuestRows, which
 * feeds the table and opens or closes a reward row beneath a tapped task. Each task row picks its
 * buttons from the task's type and state and sends the player's choice to the model; nothing here
 * changes a task itself. The daily list also counts down to the next free refresh.
 */
#include "client/view/quest/QuestView.h"

#include <fmt/core.h>

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/FullBags.h"
#include "client/model/Prompts.h"
#include "client/model/hub/Feature.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/quest/QuestAwardDetailView.h"
#include "engine/action/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kCellSize{640, 154};
constexpr int kDaySeconds = 86400;
constexpr int kRefreshPrice = 10;
// With this many accepted tasks on the board, refreshHandler() turns a refresh down.
constexpr int kMostInProgress = 3;
constexpr int kPopupDepth = 100;
constexpr char kEnterBackground[] = "APP_ENTER_BACKGROUND";
// A row index or a tab number is added to these: row 0's accept button is 114101, tab 1 is 114001.
// The row ranges stand 100 apart, so indexes below 100 don't collide.
constexpr int kAcceptGuide = 114101, kGoGuide = 114201, kClaimGuide = 114301, kTabGuide = 114000;
constexpr Size kTabCell{135, 60};
constexpr int kHelpZ = 1000, kHelpBox = 1024, kHelpBubble = 1025;
constexpr Vec2 kHelpBubbleOffset{0, 20};
// The go picture keeps clear of the underline, which may run a little past the name.
constexpr float kUnderlineDrop = 4, kLinkGap = 18, kLinkHeight = 40, kNudge = 8;
constexpr double kNudgeOut = 0.2, kNudgeBack = 0.4;
constexpr char kSheet[] = "quest/quest.plist";

std::vector<std::shared_ptr<const Task>> shown(const Quest::TaskList& tasks, bool isBoard) {
  std::vector<std::shared_ptr<const Task>> list;
  for (const auto& task : tasks) {
    const auto state = task->getTaskState();
    // The board drops tasks in other states, while the normal list takes every task whatever its
    // state.
    if (!isBoard || state == DailyTaskState::Show || state == DailyTaskState::Accept ||
        state == DailyTaskState::Finished)
      list.push_back(task);
  }
  return list;
}

void ask(std::string text, base::Callback<void()> onConfirm) {
  prompts().ask({.text = std::move(text), .onConfirm = std::move(onConfirm), .sceneZ = kPopupDepth});
}

// The items of a claim need room in the bag: with none left, the player is offered to tidy it up and
// nothing is asked.
bool offersTidying(const Task& task) {
  // The item list is looked at first, so a full bag doesn't hold up a claim that brings no items.
  if (task.getDropItemDatas().empty() || package().checkItemBagEnoughSpace(1)) return false;
  offerToTidy(FullBag::Items);
  return true;
}

}  // namespace

// Binds the layout, fills in the texts, then shows the controls that fit the task. The outlets are
// plain locals because they are needed only here; the handlers work from the task and so don't
// depend on them.
QuestListItem::QuestListItem(std::shared_ptr<const Task> task, int index)
    : BaseView("QuestListItem"), _task(std::move(task)), _index(index) {
  setSize(kCellSize);
  Label *name, *requirement, *coin, *exp, *money, *skipCost, *condition, *bonus;
  Node *highlight, *border, *moneyNode, *moneyAward, *inProgress, *finished, *openIcon;
  Button *claim, *giveUp, *accept, *skip;
  LayoutBinding binding(*this, "QuestListItemCCB");
  binding.outlet("labelName", name)
      .outlet("labelRequirement", requirement)
      .outlet("labelCoin", coin)
      .outlet("labelExp", exp)
      .outlet("labelMoney", money)
      .outlet("labelSkipCost", skipCost)
      .outlet("label_taskCondition", condition)
      .outlet("label_taskBonus", bonus)
      .outlet("isSelectedHightLight", highlight)
      .outlet("listNormalBoader", border)
      .outlet("nodeMoney", moneyNode)
      .outlet("nodeMoneyAward", moneyAward)
      .outlet("btnGetAward", claim)
      .outlet("btnGiveUp", giveUp)
      .outlet("btnAccept", accept)
      .outlet("btnMoneySkip", skip)
      .outlet("spriteInProgress", inProgress)
      .outlet("spriteFinished", finished)
      .outlet("spriteOpenIcon", openIcon)
      .on("onGetAwardHandler",
          [this] {
            _playSnd(SFX_CLICK);
            if (!offersTidying(*_task)) Quest::Instance().askForTaskAward(*_task);
          })
      .on("onGiveUpHandler",
          [this] {
            _playSnd(SFX_CLICK);
            const int id = _task->getDailyTaskId();
            // The id is copied into the answer, so dropping the task doesn't need the row's task
            // again.
            ask(_tr("cancel_task?"), {this, [id] { Quest::Instance().dropDailyTask(id); }});
          })
      .on("onAcceptHandler",
          [this] {
            _playSnd(SFX_CLICK);
            Quest::Instance().receiveDailyTask(_task->getDailyTaskId());
          })
      .on("onMoneySkipHandler", this, &QuestListItem::onMoneySkip);
  addChild(Layouts::Instance().load("QuestListItem.ccbi", binding.requireEveryOutlet()));
  setName("questRow" + std::to_string(index));

  // Everything that depends on the state starts hidden, so the branches below only have to show
  // what applies.
  for (Node* node : {static_cast<Node*>(claim), static_cast<Node*>(giveUp), static_cast<Node*>(accept),
                     static_cast<Node*>(skip), highlight, finished, static_cast<Node*>(skipCost), inProgress})
    node->setVisible(false);
  condition->setText(_tr("task_condition"));
  bonus->setText(_tr("task_bonus"));
  name->setText(taskTitleOf(*_task));
  requirement->setText(_task->getDesciption());
  coin->setText(coinTextOf(*_task));
  exp->setText(expTextOf(*_task));
  money->setText(moneyTextOf(*_task));
  moneyAward->setVisible(_task->getMoney() != 0);
  // The icon marks rows that can be opened, by the same test that toggle() uses.
  openIcon->setVisible(!_task->getDropItemDatas().empty());

  addLink(*name);
  // Registered under the row's index whether or not the button ends up visible.
  _registNewBirdComponent(kAcceptGuide + index, accept);
  _registNewBirdComponent(kClaimGuide + index, claim);

  const bool isDaily = _task->getTaskType() == TaskType::Daily;
  if (isDaily) {
    // The price is optional. Without one the cost label stays empty and hidden.
    _price = Quest::Instance().getForcibleDonePrice();
    if (_price) skipCost->setText(_tr("quest_skip_cost", {{"count", *_price}}));
  }
  const bool isComplete = _task->isComplete();
  // Normal tasks know just two cases, in progress or ready to claim. They leave here, before the
  // daily states are read.
  if (!isDaily) {
    inProgress->setVisible(!isComplete);
    claim->setVisible(isComplete);
    return;
  }
  switch (_task->getTaskState()) {
    case DailyTaskState::Show: accept->setVisible(true); break;
    // An accepted task offers either the claim or the pair of give up and skip, depending on
    // whether it is complete.
    case DailyTaskState::Accept:
      claim->setVisible(isComplete);
      giveUp->setVisible(!isComplete);
      skip->setVisible(!isComplete);
      skipCost->setVisible(!isComplete && _price.has_value());
      break;
    case DailyTaskState::Finished: finished->setVisible(true); break;
    default: break;
  }
}

// The name line is a link to the screen where the task is done: underlined, with the go picture and a
// nudging arrow beside it, and a touch area over all three.
void QuestListItem::addLink(Label& name) {
  const Size text = name.size();
  // Two underscores for each font size of width, rounded up: a name 90 wide at size 22 gives 90 /
  // 22 = 4.09, so 5 steps and 10 underscores.
  const int dashes = static_cast<int>(std::ceil(text.width / name.fontSize()));
  std::string line;
  for (int i = 0; i < dashes; ++i) line += "__";
  auto* underline = name.parent()->add<Label>(line, name.fontSize(), name.color());
  underline->setAnchor(anchor::kLeft);
  underline->setPosition(name.position() + Vec2(0, -kUnderlineDrop));

  Node& parent = *name.parent();
  const float right = name.position().x + text.width;
  auto* go = parent.add<Sprite>("#mission-qianwang.png");
  go->setAnchor(anchor::kLeft);
  go->setPosition({right + kLinkGap, name.position().y});
  go->setVisible(Localization::getLanguageType() != LanguageType::JPN);
  // A hidden picture counts as 0 wide, so the arrow moves up into its place and the touch area
  // shrinks with it.
  const float goWidth = go->isVisible() ? go->size().width : 0;
  auto* arrow = parent.add<Sprite>("#mission-qianwang1.png");
  arrow->setAnchor(anchor::kLeft);
  arrow->setPosition({right + kLinkGap + goWidth, name.position().y});
  // The two moves are equal and opposite, so the arrow doesn't drift as they repeat.
  arrow->run(repeatForever(sequence(moveBy(kNudgeOut, {kNudge, 0}), moveBy(kNudgeBack, {-kNudge, 0}))));
  _registNewBirdComponent(kGoGuide + _index, go);

  auto* link = parent.add<Node>();
  link->setName("questLink" + std::to_string(_index));
  link->setAnchor(anchor::kLeft);
  // A name 200 wide with a picture of 80 and an arrow of 30 gives 200 + 18 + 80 + 30 = 328. The
  // height is at least 40, to keep a small text easy to hit.
  link->setSize({text.width + kLinkGap + goWidth + arrow->size().width, std::max(text.height, kLinkHeight)});
  link->setPosition(name.position());
  // The link answers as a touch begins on it, and keeps the touch from the list.
  listenToTouches(
      *link,
      {.priority = Button::kDefaultPriority, .swallows = true, .began = [this, link](const Touch& touch) {
         // Declining a touch outside the link leaves it to the list, where a tap opens the
         // rewards. Touches on the link are claimed and so don't toggle the row.
         if (!isHit(*link, touch.location)) return false;
         const auto jump = _task->getJumpTypeValue();
         gameData().gotoViewByJumpType(jump.type, jump.value);
         return true;
       }});
}

void QuestListItem::onMoneySkip() {
  _playSnd(SFX_CLICK);
  // The price is read anew instead of taken from the label, as the row may have been built some
  // time ago. With no price, nothing is asked.
  const auto price = Quest::Instance().getForcibleDonePrice();
  if (!price) return;
  if (*price > player().getMoney()) return gameData().notifyForPoorMoney();
  const int id = _task->getDailyTaskId();
  ask(_tr("cost%{needMoney}to_finish_task", {{"needMoney", *price}}),
      {this, [id, price] {
         // The money is compared again on confirming, since it may have been spent while the
         // question was open. The price is the one the player was shown.
         if (*price > player().getMoney()) return prompts().alert(_tr("not enough money"));
         Quest::Instance().reqForcibleDoneDailyTask(id);
       }});
}

QuestRows::QuestRows(const std::vector<std::shared_ptr<const Task>>& tasks) {
  for (const auto& task : tasks) _entries.push_back({task});
}

std::vector<std::shared_ptr<const Task>> QuestRows::tasks() const {
  std::vector<std::shared_ptr<const Task>> tasks;
  for (const auto& entry : _entries) {
    // A detail entry carries the same task as the row above it, so counting it would list an
    // opened task twice. refreshHandler() counts accepted tasks from this list.
    if (!entry.isDetail) tasks.push_back(entry.task);
  }
  return tasks;
}

// The table's callbacks hold this object's address, so it must not move or go before the table
// does. The owner passed in is the list view that has it as a member.
TableView& QuestRows::addTable(Node& parent, Size size, const base::Owner* owner) {
  _table = parent.add<TableView>(size);
  _table->setName("questTable");
  const auto fill = [this, width = size.width](TableCell& cell, int index) {
    cell.removeAllChildren();
    const Entry& entry = _entries[index];
    // A detail row is 620 by 146 in a cell 154 high. In a table 640 wide it sits at x 10, and y 4
    // leaves the same gap above and below.
    Node* row = entry.isDetail ? static_cast<Node*>(cell.add<QuestAwardDetailView>(
                                     Size(kCellSize.width - 20, kCellSize.height - 8), entry.task))
                               : cell.add<QuestListItem>(entry.task, index);
    row->setPositionX((width - row->size().width) / 2);
    if (entry.isDetail) row->setPositionY(4);
  };
  _table->setSource(owner, {.count = [this] { return static_cast<int>(_entries.size()); },
                            .cellSize = {0, kCellSize.height},
                            .fill = fill});
  _table->cellTouched.connect(owner, [this](TableCell& cell) { toggle(cell.index()); });
  return *_table;
}

// Opens or closes the rewards of one task. With tasks A and B, a tap on A makes the entries A, A's
// detail, B; a second tap brings back A, B. Taps on a detail row and indexes out of range do
// nothing.
void QuestRows::toggle(int index) {
  if (index < 0 || index >= std::ssize(_entries)) return;
  Entry& entry = _entries[index];
  if (entry.isDetail) return;
  if (entry.isOpen) {
    entry.isOpen = false;
    // The detail is found by position alone, so it has to stay directly after its task; nothing
    // may be inserted between the two.
    _entries.erase(_entries.begin() + index + 1);
  } else {
    if (entry.task->getDropItemDatas().empty()) return;
    entry.isOpen = true;
    // The insertion may move the entries in memory, so the reference taken above must not be used
    // after it.
    _entries.insert(_entries.begin() + index + 1, {entry.task, true});
  }
  // Reloading keeps the distance scrolled from the top, so the rows above stay in place.
  _table->reloadData();
}

// The normal tasks need no frame of their own, so the table fills the whole view.
QuestNormalList::QuestNormalList(const std::vector<std::shared_ptr<const Task>>& tasks, Size size)
    : BaseView("QuestNormalList"), _rows(tasks) {
  setSize(size);
  _rows.addTable(*this, size, this);
}

// Sets the board's table above a bottom bar with the refresh button, the tasks left for the day
// and the countdown. The refresh time is an absolute server time, which startCountdown() turns
// into seconds.
QuestDailyList::QuestDailyList(const std::vector<std::shared_ptr<const Task>>& tasks, int64_t nextRefreshTime,
                               Size size)
    : BaseView("QuestDailyList"), _rows(tasks) {
  setSize(size);
  Label *remain, *free, *leftTimes, *refreshTime;
  Node *bottom, *container;
  Button*& refresh = _refresh;
  LayoutBinding binding(*this, "QuestDailyListViewCCB");
  binding.outlet("labelRemain", remain)
      .outlet("labelTime", _time)
      .outlet("labelFreeRefreshTimes", free)
      .outlet("label_taskLeftTimes", leftTimes)
      .outlet("label_taskRefreshTime", refreshTime)
      .outlet("nodeBottomSize", bottom)
      .outlet("nodeQuestListContainer", container)
      .outlet("btnRefresh", refresh)
      .on("refreshHandler", this, &QuestDailyList::refreshHandler);
  addChild(Layouts::Instance().load("QuestDailyListView.ccbi", binding.requireEveryOutlet()));

  const int taken = Quest::Instance().getDailyTaskTimes();
  remain->setText(fmt::format("{}/{}", Quest::kMaxDailyTasks - taken, Quest::kMaxDailyTasks));
  leftTimes->setText(_tr("task_left_times"));
  refreshTime->setText(_tr("task_refresh_time"));
  free->setText("");
  // Stands in until the first tick, a second later, writes the time.
  _time->setText(_tr("counting"));
  auto* dot = refresh->add<TipPic>();
  dot->setPosition({refresh->size().width, refresh->size().height});
  dot->setVisible(false);
  _refreshDot = dot;

  // The bar keeps its layout height and the list gets the rest: 800 with a bar of 120 leaves a
  // list 680 high that starts at y 120.
  const float listHeight = size.height - bottom->size().height;
  container->setSize({size.width, listHeight});
  container->setPositionY(bottom->size().height);
  _rows.addTable(*container, {size.width, listHeight}, this);

  startCountdown(nextRefreshTime);
  // The count falls by one per tick and not by the clock, so it can't follow time spent in the
  // background. It is stopped there and measured again from the server time on return.
  notifications().observe(kEnterBackground, this, [this] { _countdown.cancel(); });
  notifications().observe(kWillEnterForeground, this,
                          [this] { startCountdown(Quest::Instance().getNextFreshTime()); });
}

void QuestDailyList::startCountdown(int64_t nextRefreshTime) {
  // The old timer goes first, or a restart could leave two of them taking seconds off the same
  // count.
  _countdown.cancel();
  _secondsLeft = Clock::Instance().DiffWithServerTime(nextRefreshTime);
  _countdown = schedule(1, [this] { tick(); });
}

std::string QuestDailyList::countdownText(int64_t secondsLeft) {
  if (secondsLeft < 0) return "00:00:00";
  // More than a day is given in days, rounded up: 86401 seconds make (86401 + 86399) / 86400 = 2
  // days. Exactly 86400 still reads 24:00:00, and 3725 reads 01:02:05.
  if (secondsLeft > kDaySeconds)
    return _tr("day %{count}", {{"count", (secondsLeft + kDaySeconds - 1) / kDaySeconds}});
  return fmt::format("{:02}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
}

void QuestDailyList::tick() {
  --_secondsLeft;
  _time->setText(countdownText(_secondsLeft));
  // At 0 the text is already all zeros, but the dot waits for the next tick, at -1. It lights only
  // if tasks are left for the day, and then the timer stops.
  if (_secondsLeft < 0) {
    _refreshDot->setVisible(Quest::Instance().getDailyTaskTimes() < Quest::kMaxDailyTasks);
    _countdown.cancel();
  } else {
    _refreshDot->setVisible(false);
  }
}

// The refusals come before any talk of cost: first too many tasks in progress, then the day's
// tasks used up. After them, time still left on the countdown makes it a paid refresh and 0 or
// less a free one.
void QuestDailyList::refreshHandler() {
  _playSnd(SFX_CLICK);
  const auto accepted = std::ranges::count_if(
      _rows.tasks(), [](const auto& task) { return task->getTaskState() == DailyTaskState::Accept; });
  if (accepted >= kMostInProgress) return prompts().alert(_tr("pls_finish_pretask"));
  if (Quest::Instance().getDailyTaskTimes() >= Quest::kMaxDailyTasks)
    return prompts().alert(_tr("task_all_finish"));
  if (_secondsLeft > 0) {
    return ask(_tr("spent_to_refresh_task?"), {this, [] {
                                                 // The money is checked once the player confirms, so
                                                 // the amount at that moment decides and a poor
                                                 // player gets the notice instead of a request.
                                                 if (player().getMoney() < kRefreshPrice)
                                                   return gameData().notifyForPoorMoney();
                                                 Quest::Instance().refreshMoneyDailyTaskTable();
                                               }});
  }
  Quest::Instance().refreshFreeDailyTaskTable();
}

QuestView::QuestView() : ViewWithEave("QuestView") {
  FrameCache::Instance().addSheet(kSheet);
  // Kept for the life of the screen, since the tab numbers depend on it. A feature that opens
  // later shows its tab on a new screen.
  _isDailyOpen = static_cast<bool>(checkGate(Feature::DailyTask));
  setTitleTextureName("#mission-image-paibian.png");
  std::vector<TabItem> tabs;
  if (_isDailyOpen)
    tabs.push_back({"#mission-button-nor-richangrenwu.png", "#mission-button-sel-richangrenwu.png"});
  tabs.push_back({"#mission-button-nor-putongrenwu.png", "#mission-button-sel-putongrenwu.png"});
  setMenuArray(tabs);
  showTab(0);
}

void QuestView::onEnter() {
  ViewWithEave::onEnter();
  // From here on the model can reach this screen; onExit() takes that back.
  Quest::Instance().setQuestView(this);
  // The tab menu counts from 1, so the tabs get guide ids 114001 and, if there are two, 114002.
  for (int tab = 1; tab <= std::min<int>(2, std::ssize(getMenuArray())); ++tab) {
    if (auto* item = getTabMenu().getItemByIndex(tab)) {
      item->setSize(kTabCell);
      _registNewBirdComponent(kTabGuide + tab, item);
    }
  }
  _executeNewBird();
}

// A go link may put another screen in its place while the quest screen's controller stays: the model must
// not keep calling a screen that has left.
void QuestView::onExit() {
  // Cleared only if the model still points here: a newer quest screen may have registered before
  // this one leaves, and it must keep its place.
  if (Quest::Instance().getQuestView() == this) Quest::Instance().setQuestView(nullptr);
  FrameCache::Instance().removeSheet(kSheet);
  ViewWithEave::onExit();
}

void QuestView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox, {}, true);
  // The cast succeeds only with the daily board showing, the one list with a refresh button for
  // the bubble to point at.
  if (auto* board = dynamic_cast<QuestDailyList*>(_content.get()))
    help->addHelpItem(kHelpBubble, &board->refreshButton(), kHelpBubbleOffset, ArrowDir::RightDown);
}

bool QuestView::tabControlOnClick(int index) {
  // A tap on the current tab makes no sound, yet its list is still built again.
  if (index != _tabIndex) _playSnd(SFX_CLICK);
  showTab(index);
  return ViewWithEave::tabControlOnClick(index);
}

// Builds the current tab again from the model's present tasks. The rows are new, so opened rewards
// are closed by this. The guide runs on only once some daily task has left the Show state.
void QuestView::updateView() {
  showTab(_tabIndex);
  const auto& daily = Quest::Instance().getDailyTasks();
  if (std::ranges::any_of(daily,
                          [](const auto& task) { return task->getTaskState() != DailyTaskState::Show; }))
    _executeNewBird();
}

// Replaces the list with a new one for the tab at this index, counted from 0. Index 0 is the board
// if the daily tab exists and the normal list if not.
void QuestView::showTab(int index) {
  if (_content) _content->removeFromParent();
  const bool isBoard = _isDailyOpen && index == 0;
  // The tab menu counts its tabs from 1.
  const int dailyTab = 1, normalTab = _isDailyOpen ? 2 : 1;
  // Both dots are cleared, then only the tab out of view may get one back: the player sees the
  // awards of the open tab in its rows.
  if (_isDailyOpen) {
    setMenuItemTip(dailyTab, false);
    setMenuItemTip(normalTab, false);
  }
  const auto award = Quest::Instance().hasNewAward();
  auto& quest = Quest::Instance();
  if (!isBoard) {
    setHelpEnabled(false);
    _content = getListContainer().add<QuestNormalList>(shown(quest.getNormalTasks(), false),
                                                       getListContainer().size());
    if (_isDailyOpen) setMenuItemTip(dailyTab, award.daily);
  } else if (checkGate(Feature::DailyTask)) {
    setHelpEnabled(true);
    setMenuItemTip(normalTab, award.normal);
    _content = getListContainer().add<QuestDailyList>(shown(quest.getDailyTasks(), true),
                                                      quest.getNextFreshTime(), getListContainer().size());
  }
  // Remembered for updateView(), which shows the same tab again.
  _tabIndex = index;
}

}  // namespace client
