/*
 * Builds a month's grid of days on first entry and lets the player sign in by tapping the next
 * unsigned day. A tap selects a day, which moves the frame and refills the reward row below, and
 * also asks the model for the reward if that day is due. The cell is marked when the reply comes,
 * not at the tap. The drawing relies on _calendar and _drawn being set first: lookups by day and
 * by touch refuse days beyond _drawn.
 */
#include "client/view/activity/ActivitySignInView.h"

#include <algorithm>
#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/FullBags.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"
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

// The upper limit for _drawn, so a longer calendar can't spill out of the grid.
constexpr int kMostCells = ActivitySignInView::kColumns * ActivitySignInView::kRows;
constexpr int kTouchPriority = -128;
constexpr int kEffectSparkle = 6010011;
constexpr int kCanSignGlint = 5020152;
constexpr int kRewardsInWidth = 4;
constexpr int kTipOfType = 20;
constexpr float kCellIconScale = 0.78f;
constexpr float kRewardIconScale = 0.85f;
constexpr Color kTitleColor{255, 234, 0};
constexpr Color kDayColor{255, 243, 207};

MonthlySignIn& signIn() { return Activity::Instance().signIn(); }

}  // namespace

ActivitySignInView::ActivitySignInView(ActMenu menu) : ActivityTab(menu, "ActivitySignInView") {
  LayoutBinding binding(*this, "ActivitySignInViewCCB");
  binding.outlet("node_body", _body)
      .outlet("node_sign", _grid)
      .outlet("node_container", _rewardArea)
      .outlet("node_arrow", _arrow)
      .outlet("label_title", _title);
  addChild(Layouts::Instance().load("ActivitySignInView.ccbi", binding.requireEveryOutlet()));
}

void ActivitySignInView::onEnter() {
  ActivityTab::onEnter();
  // exchange returns the old value, so the first entry passes and later ones stop here; otherwise
  // each return would add a second set of cells and touch handlers.
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivitySignInView::init() {
  listen(signIn().signedIn(), &ActivitySignInView::onSigned);
  _body->setPositionY(screenSize().height - stripHeight());
  // Centres the grid in its parent whatever its anchor: with a parent of 640, a grid of 600 and an
  // anchor of 0.5 the position is 20 + 300 = 320.
  _grid->setPositionX((_grid->parent()->size().width - _grid->size().width) / 2 +
                      _grid->size().width * _grid->anchor().x);
  _title->setColor(kTitleColor);
  _title->setOutline(Color(0, 0, 0));

  _calendar = signIn().getSignInBonus();
  const int signedCount = signIn().getSignedCount();
  const bool isSignedToday = signIn().getIsAlreadySigned();
  // Days are drawn while they run on without a gap, and never more than the grid holds.
  _drawn = 0;
  while (_drawn < kMostCells && _calendar.contains(_drawn + 1)) ++_drawn;
  for (int i = 1; i <= _drawn; ++i) drawCell(i, signedCount, isSignedToday);

  _frame = _grid->add<Sprite>(SpriteFrame("#xuanzhong2.png"));
  _frame->setName("signInFrame");
  const Size cellSize{_grid->size().width / kColumns, _grid->size().height / kRows};
  // The smaller ratio keeps the frame's shape and fits it in one cell: a 100 by 100 frame in a 90
  // by 100 cell is scaled by 0.9.
  _frame->setScale(std::min(cellSize.width / _frame->size().width, cellSize.height / _frame->size().height));
  // Frame and cells share the grid as parent; the higher order keeps the frame on top.
  _frame->setZOrder(1);
  const bool isNextDrawn = signedCount + 1 <= _drawn;
  // Starts on the day that can be signed, or else on the last signed one. With 5 signed that is
  // day 6 before today's sign-in and day 5 after it; with none signed and no day drawn it is 1.
  highlight(!isSignedToday && isNextDrawn ? signedCount + 1 : std::max(signedCount, 1));
  registerTouches();
}

// Days count from 1, left to right and from the top row down, while y grows upwards; hence the
// subtraction from the height. On a grid of 7 columns, day 9 falls in row 1, column 1, both
// counted from 0.
Vec2 ActivitySignInView::cellCentre(int i) const {
  const float width = _grid->size().width / kColumns;
  const float height = _grid->size().height / kRows;
  const int row = (i - 1) / kColumns;
  const int column = (i - 1) % kColumns;
  return {width * (column + 0.5f), _grid->size().height - height * (row + 0.5f)};
}

// Finds a cell by the name drawCell gave it; a day that was not drawn gives null.
Node* ActivitySignInView::cell(int i) const {
  return i >= 1 && i <= _drawn ? _grid->childByName("signInCell" + std::to_string(i)) : nullptr;
}

void ActivitySignInView::drawCell(int i, int signedCount, bool isSignedToday) {
  auto* cell = _grid->add<Sprite>(SpriteFrame("#activity_signin_cell.png"));
  cell->setName("signInCell" + std::to_string(i));
  cell->setPosition(cellCentre(i));
  // Each cell keeps inside its share of the grid.
  const Size share{_grid->size().width / kColumns, _grid->size().height / kRows};
  // The 1.0 in the list means that the art is shrunk when too large but not stretched when small.
  cell->setScale(std::min({1.0f, share.width / cell->size().width, share.height / cell->size().height}));
  const Vec2 middle = cell->size().center();
  const MonthlySignIn::Day& day = _calendar.at(i);
  if (!day.rewards.empty()) {
    // One icon fits the cell, so it stands for the day; the full list appears in the reward row
    // when the day is selected.
    const Reward& first = day.rewards.front();
    auto* icon = cell->add<DropItemView>(first.configId, 0, first.type);
    icon->setPosition(middle);
    icon->setScale(kCellIconScale);
  }
  auto* number = cell->add<Label>(std::to_string(i), 18);
  number->setColor(kDayColor);
  number->setOutline(Color(0, 0, 0));
  number->setAnchor({0, 1});
  number->setPosition({8, cell->size().height - 4});
  number->setZOrder(2);

  // Signed days stop here and get neither sparkle nor glint. markSigned finds the cell by its
  // name, so the name must be set before this.
  if (i <= signedCount) return markSigned(i);
  if (day.effect > 0) _res(kEffectSparkle).showIn(*cell, middle);
  if (!isSignedToday && i == signedCount + 1) {
    // At most one day meets this condition, so one pointer is enough for onSigned to remove the
    // glint.
    _canSign = _res(kCanSignGlint).showIn(*cell, middle);
    if (_canSign) _canSign->setName("signInCanSign");
  }
}

void ActivitySignInView::markSigned(int i) {
  Node* shown = cell(i);
  // Makes repeated calls harmless: a cell that has its veil gets no second one, and a signed day
  // outside the grid is passed over.
  if (!shown || shown->childByName("signInVeil")) return;
  auto* veil = shown->add<Sprite>(SpriteFrame("#act_mengban.png"));
  veil->setName("signInVeil");
  veil->setPosition(shown->size().center());
  auto* tick = shown->add<Sprite>(SpriteFrame("#gouxuan.png"));
  tick->setName("signInTick");
  tick->setAnchor({1, 0});
  tick->setPosition({shown->size().width, 0});
}

// The reverse of cellCentre: turns a touch into a day, or 0 when it meets none.
int ActivitySignInView::cellAt(Vec2 point) const {
  if (!isHit(*_grid, point)) return 0;
  const Vec2 local = _grid->toLocal(point);
  // With a grid 700 wide and 7 columns, x = 250 gives 250 / 100, rounded down to column 2.
  const int column = static_cast<int>(std::floor(local.x / (_grid->size().width / kColumns)));
  const int row =
      static_cast<int>(std::floor((_grid->size().height - local.y) / (_grid->size().height / kRows)));
  // A point right on the far edge works out to column kColumns or row kRows, one past the last.
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
  const int i = row * kColumns + column + 1;
  return i <= _drawn ? i : 0;
}

void ActivitySignInView::registerTouches() {
  listenToTouches(*_grid, {.priority = kTouchPriority,
                           .began =
                               [this](const Touch& touch) {
                                 if (!isHit(*_grid, touch.location)) return false;
                                 // May be 0, over a place with no day; the touch is still taken,
                                 // and its end then does nothing.
                                 _touchedCell = cellAt(touch.location);
                                 return true;
                               },
                           .ended =
                               [this](const Touch& touch) {
                                 const int i = cellAt(touch.location);
                                 // The finger must lift over the same day that it pressed. A slide
                                 // to another day selects nothing, and the exchange forgets the
                                 // pressed day.
                                 if (i == 0 || i != std::exchange(_touchedCell, 0)) return;
                                 // Every drawn day can be selected to see its rewards; checkSignIn
                                 // decides by itself whether the tap also signs.
                                 checkSignIn(i);
                                 highlight(i);
                               }});
}

void ActivitySignInView::highlight(int i) {
  _highlighted = i;
  _frame->setPosition(cellCentre(i));
  _title->setText(_tr("sign_title%{day}", {{"day", i}}));
  // Looked up with find because init can select day 1 of an empty calendar; the reward row is then
  // empty.
  const auto day = _calendar.find(i);
  showRewards(day == _calendar.end() ? RewardList{} : day->second.rewards);
}

void ActivitySignInView::showRewards(const RewardList& rewards) {
  // Copied first: the table's callbacks read _shown by index long after the argument, which may be
  // a temporary, is gone.
  _shown = rewards;
  // Four rewards fill the width, so the arrow appears from the fifth on.
  _arrow->setVisible(std::ssize(_shown) > kRewardsInWidth);
  _rewardArea->removeAllChildren();
  const Size area = _rewardArea->size();
  auto* table = _rewardArea->add<TableView>(area, Direction::Horizontal);
  table->setName("signInRewards");
  table->setSource(this, {.count = [this] { return static_cast<int>(_shown.size()); },
                          .cellSize = {area.width / kRewardsInWidth, area.height},
                          .fill =
                              [this](TableCell& cell, int index) {
                                const Reward& reward = _shown.at(index);
                                // Cleared first, or filling the same cell again would stack a new
                                // icon on the old one.
                                cell.removeAllChildren();
                                auto* icon = cell.add<DropItemView>(
                                    reward.configId, reward.count > 1 ? reward.count : 0, reward.type);
                                icon->setPosition(cell.size().center());
                                icon->setScale(kRewardIconScale);
                              }});
  table->cellTouched.connect(this, [this](TableCell& cell) {
    const Reward& reward = _shown.at(cell.index());
    // Rewards of this one type have their tip looked up by the type; the others go by their
    // configuration id.
    TipsInfo::showTip(_rewardArea, reward.type == kTipOfType ? kTipOfType : reward.configId);
  });
}

void ActivitySignInView::checkSignIn(int i) {
  if (signIn().getIsAlreadySigned()) return;
  // Days are signed strictly in order: with 5 signed, day 6 alone goes on and a tap on 7 just
  // selects it.
  if (i != signIn().getSignedCount() + 1) return;
  // Room is checked before asking: if a bag is full the player is offered to tidy it and no
  // request is sent, so the day stays unsigned.
  if (const auto bag = firstFullBag(_calendar.at(i).rewards)) return offerToTidy(*bag);
  signIn().askForMonthReward();
}

void ActivitySignInView::onSigned(const MonthlySignIn::Reply& reply) {
  // Ok alone goes on to mark the day; the two named refusals toast, and other states end without a
  // message.
  switch (reply.state()) {
    case MonthlySignIn::Reply::Ok: break;
    case MonthlySignIn::Reply::NoRight: return prompts().toast(_tr("has signed"), Prompts::Place::Low);
    case MonthlySignIn::Reply::NeedLoginedMore:
      return prompts().toast(_tr("sign error"), Prompts::Place::Low);
    default: return;
  }
  if (_canSign) {
    _canSign->removeFromParent();
    _canSign = nullptr;
  }
  // Takes the model's count as the day just signed, so the model must have raised it before this
  // signal: from 5 to 6, the veil falls on day 6.
  markSigned(signIn().getSignedCount());
  const GainedItems& gains = signIn().lastGains();
  // Gains are floated, with their sound, when the reply carries a sync; the mark on the day does
  // not depend on it.
  if (reply.has_client_sync()) {
    prompts().floatGains(gains);
    _playSnd(SFX_ITEM_ACQUIRED);
  }
  updateTips();
}

}  // namespace client
