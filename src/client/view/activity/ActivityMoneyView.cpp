/*
 * Plays one use of the event at a time. A tap on the pay button asks the model for a use, a good
 * reply starts the digit wheels on the amount won, and a repeating timer turns them until they
 * report a reset. _isBusy spans that whole path, so further taps send nothing until the reset or a
 * failed reply clears it. The labels are written on entry and again when the wheels have all
 * stopped, so during the spin they still show the figures from before the win.
 */
#include "client/view/activity/ActivityMoneyView.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kGlowRes = 5020220;
constexpr int kCoinsRes = 5020222;
constexpr int kStopRes = 5020221;
constexpr Vec2 kCoinsOffset{-15, 125};
constexpr float kStopRaise = 140;
constexpr double kTickSeconds = 0.03;
constexpr Color kNoneLeft{255, 0, 0};
constexpr Color kSomeLeft{255, 255, 255};
constexpr char kSpent[] = "0000";

QuickMoney& quickMoney() { return Activity::Instance().quickMoney(); }

// The running row of the event, or its first.
const cfg::ActivityConfig* eventRow() {
  // Without a current run the search may find no row either, so the pointer can be null and
  // showInfo tests it.
  if (const ActivityRun run = Activity::Instance().getActivityLeftTime(ACT_ID_QUICK_MONEY)) return run.row;
  return AllConfig::activity().findIf(
      [](const auto& row) { return row.activity_id() == ACT_ID_QUICK_MONEY; });
}

}  // namespace

ActivityMoneyView::ActivityMoneyView(ActMenu menu) : ActivityTab(menu, "ActivityMoneyView") {
  LayoutBinding binding(*this, "activity_money_view");
  binding.outlet("node_body", _body)
      .outlet("txtLeftTime", _leftTime)
      .outlet("txtOne", _digits[0])
      .outlet("txtTwo", _digits[1])
      .outlet("txtThree", _digits[2])
      .outlet("txtFour", _digits[3])
      .outlet("txtFive", _digits[4])
      .outlet("txtMaxMoney", _maxMoney)
      .outlet("txtMinMoney", _minMoney)
      .outlet("txtDenote", _denote)
      .outlet("txtCurrent", _current)
      .outlet("txtLeftNum", _leftNum)
      .outlet("btnDenote", _pay)
      .outlet("spContent", _content)
      .on("backCallback", &ActivityTab::backToHall);
  addChild(Layouts::Instance().load("ActivityMoneyView.ccbi", binding.requireEveryOutlet()));
  _pay->tapped.connect(this, [this](Button&) { onPay(); });
}

void ActivityMoneyView::onEnter() {
  ActivityTab::onEnter();
  _body->setPositionY(screenSize().height - stripHeight());
  // The tab hears its uses only while it shows; the model applies them whatever shows.
  listen(quickMoney().used(), &ActivityMoneyView::onReqUseQuickMoneyResult);
  showInfo();
  const Vec2 centre = _content->size().center();
  _res(kGlowRes).loopIn(*_content, centre, -1);
  _res(kCoinsRes).loopIn(*_content, centre + kCoinsOffset);
  showDigits();
}

void ActivityMoneyView::onExit() {
  ActivityTab::onExit();
  _timer.cancel();
}

void ActivityMoneyView::showInfo() {
  if (const auto* row = eventRow()) {
    const std::string dates = QuickMoney::datesText(row->open_date(), row->close_date());
    const auto split = dates.find(" -- ");
    // The text is cut at its four-character separator: for "A -- B" the split is 1, the start is
    // "A" and the end begins at 1 + 4 = 5.
    _leftTime->setText(_tr("startTime:%{count1} -- endTime:%{count2}",
                           {{"count1", dates.substr(0, split)}, {"count2", dates.substr(split + 4)}}));
  }
  const int made = QuickMoney::usesMade();
  const int allowed = QuickMoney::usesAllowed();
  // Use rows count from 1: after 3 uses of 5 the labels describe use 4. With no use left, or no
  // row for it, the three labels show kSpent.
  const auto* next = made < allowed ? QuickMoney::useRow(made + 1) : nullptr;
  if (!next) {
    for (Label* label : {_denote, _minMoney, _maxMoney}) label->setText(kSpent);
  } else {
    _denote->setText(fmt::format("{}", next->money_cost()));
    _minMoney->setText(fmt::format("{}", QuickMoney::leastOf(*next)));
    _maxMoney->setText(fmt::format("{}", QuickMoney::mostOf(*next)));
  }
  _current->setText(fmt::format("{}", player().getMoney()));
  // The uses made can exceed the allowance, so the difference is held at zero.
  const int left = std::max(0, allowed - made);
  _leftNum->setText(fmt::format("{}", left));
  _leftNum->setColor(left == 0 ? kNoneLeft : kSomeLeft);
}

void ActivityMoneyView::onPay() {
  _playSnd(SFX_CLICK);
  // Tested before the busy flag, so a player with no uses left gets the toast even while the
  // wheels turn.
  if (QuickMoney::usesMade() >= QuickMoney::usesAllowed())
    return prompts().toast(_tr("quick_money_times_end"), Prompts::Place::Low);
  if (_isBusy) return;
  _isBusy = true;
  quickMoney().use();
}

void ActivityMoneyView::onReqUseQuickMoneyResult(const proto::ReqUseQuickMoneyResult& reply) {
  using Reply = proto::ReqUseQuickMoneyResult;
  if (reply.state() != Reply::Success) {
    _isBusy = false;
    // Lack of money asks whether to go to the shop; the other failures toast a text whose key is
    // the state's own name.
    if (reply.state() == Reply::NotEnoughMoney) {
      prompts().ask(
          {.text = _tr("money_limit_ask"), .onConfirm = {this, [] { ActivityHall::goToShopPayView(); }}});
      return;
    }
    prompts().toast(_tr(Reply::State_Name(reply.state())), Prompts::Place::Low);
    return;
  }
  // The amount comes from the model and not from the reply, so the model must have applied the
  // reply before this runs.
  showResult(quickMoney().lastWin());
}

void ActivityMoneyView::showResult(int64_t amount) {
  _wheels.start(amount);
  _timer.cancel();
  _timer = scheduler().every(kTickSeconds, {this, [this](double) { onTick(); }});
}

void ActivityMoneyView::onTick() {
  const SlotWheels::Event event = _wheels.tick();
  // Drawn before the event is handled, so the final digits already stand when the flourishes
  // appear.
  showDigits();
  if (event == SlotWheels::Event::AllStopped) {
    showInfo();
    const float width = screenSize().width;
    const Vec2 centre = toLocal(screenCenter());
    for (int n = 0; n < 4; ++n) {
      // Four places at the odd eighths of the width, as offsets from the centre: a width of 640
      // gives -240, -80, 80 and 240. The first and third are raised.
      const Vec2 place{width * (2 * n + 1) / 8 - screenCenter().x, n % 2 == 0 ? kStopRaise : 0};
      // An effect may give no node; null is kept out because clearFlourish calls each entry.
      if (Node* flourish = _res(kStopRes).showIn(*this, centre + place, 10)) _flourish.push_back(flourish);
    }
  }
  if (event == SlotWheels::Event::Reset) {
    clearFlourish();
    _isBusy = false;
    _timer.cancel();
  }
}

void ActivityMoneyView::showDigits() {
  for (int wheel = 1; wheel <= SlotWheels::kWheels; ++wheel)
    _digits[wheel - 1]->setText(fmt::format("{}", _wheels.digit(wheel)));
}

void ActivityMoneyView::clearFlourish() {
  // Nodes and list go together, so no pointer to a removed flourish is left for the next spin.
  for (Node* flourish : _flourish) flourish->removeFromParent();
  _flourish.clear();
}

}  // namespace client
