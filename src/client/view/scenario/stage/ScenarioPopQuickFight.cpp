/*
 * Sweeps stages one at a time and lists what each sweep brought. startHandler makes sure that a
 * free sweep or a ticket is there, startNormal or startElite settles the count, and startOnHook
 * begins the run. From then on the timer calls step(), step() sends one request through the host,
 * and the reply reaches onhookOnceResult, which sets the timer again. Since only a reply leads to
 * the next step, a run waits for as long as its answer is outstanding.
 */
#include "client/view/scenario/stage/ScenarioPopQuickFight.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/scenario/stage/AutoFightDropItem.h"
#include "client/view/scenario/stage/EliteTriesOffer.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ScrollView.h"
#include "protocol/shop.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr double kStepSeconds = 1;
constexpr int kTicketsOnOffer = 10;
constexpr float kEliteProgressLift = 30;
constexpr float kLoneTicketLineDrop = 18;

int freeSweeps() { return Scenario::Instance().getVipFreeQuickFightCount(); }
int tickets() { return package().getPropsNumByConfigId(StageConfig::HookTicketConfigId); }

void lift(Node& node, float points) { node.setPositionY(node.position().y + points); }

}  // namespace

// The list must not be empty, as at(0) throws. _stage and _isEliteHook are drawn from _stages and
// not from the moved-from parameter, so _stages has to stay declared before them.
ScenarioPopQuickFight::ScenarioPopQuickFight(std::vector<StagePtr> stages, base::Weak<SweepPopupHost> host)
    : ModalPopup("ScenarioPopQuickFight", kPriority),
      _stages(std::move(stages)),
      _stage(_stages.at(0)),
      _isEliteHook(_stage->getIsElite()),
      _host(std::move(host)) {
  bindControls();
  _hint->setVisible(true);
  if (_isEliteHook) lift(*_labelProgress, kEliteProgressLift);
  showCounters(freeSweeps(), tickets());
  showIdle();

  listen(Scenario::Instance().swept(), &ScenarioPopQuickFight::onhookOnceResult);
  listen(Scenario::Instance().sweepsReset(), &ScenarioPopQuickFight::reset);
  // Tickets bought here count at once.
  listen(Shop::Instance().bought(), [this](const proto::PlayerBuyFormStoreResultS2C& reply) {
    if (reply.error() == reply.NO_ERROR_CODE) onMaxHandler();
  });
  // While the player is typing, the text is only turned into a whole number; the daily limit waits
  // until the entry is finished. With a limit of 7, 50 then becomes 7, and a negative entry
  // becomes 0.
  _inputCount->setText("1");
  for (auto* edited : {&_inputCount->began, &_inputCount->changed, &_inputCount->ended})
    edited->connect(this, [this](EditBox&) { writeCount(typedCount()); });
  _inputCount->returned.connect(
      this, [this](EditBox&) { writeCount(std::max(std::min(typedCount(), onMaxTimesToday()), 0)); });
}

void ScenarioPopQuickFight::bindControls() {
  LayoutBinding binding(*this);
  binding.outlet("popGuaji", _popGuaji)
      .outlet(_isEliteHook ? "spriteEliteHookTip" : "spriteNormalHookTip", _hint)
      .outlet("btnStart", _btnStart)
      .outlet("btnCancleHook", _btnCancleHook)
      .outlet("inputCount", _inputCount)
      .outlet("labelProgress", _labelProgress)
      .outlet("labelHookTicketCount", _labelHookTicketCount)
      .outlet("labelHookVipCount", _labelHookVipCount)
      .outlet("results", _results)
      .on("startGuajiHandler", this, &ScenarioPopQuickFight::startHandler)
      .on("canleNoCloseHandler", this, &ScenarioPopQuickFight::canleNoCloseHandler)
      .on("onMaxHandler", this, &ScenarioPopQuickFight::onMaxHandler)
      .on("cancelHandler", this, &ScenarioPopQuickFight::close);
  Layout& layout = loadLayout(binding);
  if (Localization::getLanguageType() == LanguageType::JPN) {
    layout.get("freeSweepLine").setVisible(false);
    lift(layout.get("ticketLine"), -kLoneTicketLineDrop);
  }
}

// The timer's callback uses this popup, so no step may be left waiting once it is off the screen.
void ScenarioPopQuickFight::onExit() { _pendingStep.cancel(); }

void ScenarioPopQuickFight::close() {
  if (_host) {
    _host->updateMapFlags();
    _host->refreshChapterTip();
  }
  ModalPopup::close();
  _executeNewBird();
}

// --- What it shows.

void ScenarioPopQuickFight::showCounters(int freeSweeps, int tickets) {
  _labelHookVipCount->setText(std::to_string(freeSweeps));
  _labelHookTicketCount->setText(std::to_string(tickets));
}

void ScenarioPopQuickFight::showIdle() {
  showRunning(false);
  _labelProgress->setText(_isEliteHook ? "" : _tr("sao_dang_times_%{count}", {{"count", onMaxTimesToday()}}));
}

void ScenarioPopQuickFight::showRunning(bool isRunning) {
  _btnStart->setVisible(!isRunning);
  _btnCancleHook->setVisible(isRunning);
  // An elite sweep never shows this part, because its count comes from the stages and not from the
  // player.
  _popGuaji->setVisible(!isRunning && !_isEliteHook);
}

void ScenarioPopQuickFight::showProgress() {
  _labelProgress->setText(_isEliteHook ? _tr("sao_dang_elite") + _stage->getStagePosStr()
                                       : _tr("sao_dang_being") + std::to_string(_countsIdx) + "/" +
                                             std::to_string(_countsTotal));
}

// The list grows upwards from its bottom, so the newest row is in view unless the player has scrolled away.
void ScenarioPopQuickFight::addResultRow(const NodePtr& row) {
  Node& rows = _results->container();
  // Read before the container grows. An offset of -120 is kept, while one pulled above 0 is
  // brought back to 0.
  const float scrolledY = std::min(_results->offset().y, 0.f);
  for (const auto& earlier : rows.children()) lift(*earlier, row->size().height);
  rows.addChild(row);
  _results->setContainerSize({_results->size().width, rows.size().height + row->size().height});
  _results->setOffset({0, scrolledY});
}

void ScenarioPopQuickFight::reset() {
  // Writes the new limit into the box and reads the counters again, replacing the estimates shown
  // during the run.
  if (!_isEliteHook) onMaxHandler();
  showIdle();
}

// --- The count.

int ScenarioPopQuickFight::typedCount() const {
  const std::string text = _inputCount->text();
  const char* end = text.data() + text.size();
  double number = 0;
  // The whole text has to be a plain number: "12a" and "1e3" give 0, and so does an empty box,
  // which leaves number untouched. Halves round up, so "2.5" gives 3.
  const bool isNumber = std::from_chars(text.data(), end, number, std::chars_format::fixed).ptr == end;
  return isNumber && std::isfinite(number) ? static_cast<int>(std::floor(number + 0.5)) : 0;
}

void ScenarioPopQuickFight::writeCount(int count) {
  // Setting the same text again would lose the caret and the selection.
  if (const std::string text = std::to_string(count); text != _inputCount->text()) _inputCount->setText(text);
}

int ScenarioPopQuickFight::onMaxTimesToday() const {
  // The limit is that of the current _stage, so an elite run must set _stage before asking.
  return Scenario::Instance().getMaxQuickFightCountToday(*_stage);
}

void ScenarioPopQuickFight::onMaxHandler() {
  writeCount(onMaxTimesToday());
  showCounters(freeSweeps(), tickets());
}

// --- Starting and stopping.

void ScenarioPopQuickFight::startHandler() {
  if (freeSweeps() <= 0 && tickets() == 0) return offerTickets();
  _isEliteHook ? startElite() : startNormal();
}

void ScenarioPopQuickFight::offerTickets() {
  const auto cell = Shop::Instance().getShopItemByConfigId(ShopCurViewType::DianCang, ShopItem::Ticket);
  if (!cell) return prompts().toast(_tr("not_enough_hook_ticket"));
  const int64_t price = cell->getDiscountPrice() * kTicketsOnOffer;
  Prompts::Question question;
  question.text =
      _tr("ask_buy_hook_ticket%{money}and%{count}", {{"money", price}, {"count", kTicketsOnOffer}});
  question.onConfirm = {this, [cell, price] {
                          // The money is compared on confirmation, as it may have changed while
                          // the question was open.
                          if (player().getMoney() < price) return gameData().notifyForPoorMoney();
                          Shop::Instance().reqBuyItem(*cell, kTicketsOnOffer);
                        }};
  prompts().ask(std::move(question));
}

void ScenarioPopQuickFight::startNormal() {
  // Typing 20 with a limit of 6 starts 6 sweeps. A count of 0, whether typed or left by the limit,
  // leads to the spirit offer.
  const int count = std::min(typedCount(), onMaxTimesToday());
  count > 0 ? startOnHook(count) : prompts().offerSpirit();
}

void ScenarioPopQuickFight::startElite() {
  const ChapterPtr chapter = Scenario::Instance().getChapterById(_stage->getStageChapterId());
  // Fetched anew for each run, since earlier sweeps may have used up some stages' tries.
  _stages = Scenario::Instance().getEliteStagesToHookByChapter(*chapter);
  if (_stages.empty()) return offerEliteTries(*chapter, *this);
  _stage = _stages.front();
  if (player().getSpirit() < _stage->getCost()) return prompts().offerSpirit();
  // Each stage is swept once: 5 stages with a limit of 3 sweep the first 3. Staying within the
  // list size keeps the index in step() valid.
  const int count = std::min<int>(_stages.size(), onMaxTimesToday());
  count > 0 ? startOnHook(count) : prompts().alert(_tr("no_spirite_or_times_to_saodang"));
}

void ScenarioPopQuickFight::canleNoCloseHandler() {
  // The flag stops a reply still on its way from continuing the run; cancelling the timer stops a
  // step that has not been sent.
  _enabledAutoNext = false;
  _pendingStep.cancel();
  onMaxHandler();
  showIdle();
}

// --- The run.

void ScenarioPopQuickFight::startOnHook(int count) {
  _enabledAutoNext = true;
  _countsTotal = count;
  _countsIdx = 0;
  _hint->setVisible(false);
  _results->container().removeAllChildren();
  // addResultRow adds to the container's height, so each run has to start from 0.
  _results->setContainerSize({_results->size().width, 0});
  showRunning(true);
  showProgress();
  scheduleStep();
}

void ScenarioPopQuickFight::onhookOnceResult(const proto::ClientSync& sync) {
  // Added before the check for a stopped run, so a sweep already sent when the player cancelled
  // still gets its row. _stage, _purseBefore and _countsIdx still describe the sweep that step()
  // sent.
  addResultRow(make<AutoFightDropItem>(*_stage, SweepLoot::from(sync, _purseBefore), _countsIdx, kPriority));
  if (!_enabledAutoNext) return;
  showProgress();
  // The inventory has yet to see this sweep, which took a free one if there was any.
  if (const int free = freeSweeps(); free > 0)
    showCounters(free - 1, tickets());
  else
    showCounters(0, std::max(tickets() - 1, 0));
  scheduleStep();
}

void ScenarioPopQuickFight::scheduleStep() {
  // Cancelling the earlier timer keeps two chains of steps from running side by side.
  _pendingStep.cancel();
  _pendingStep = scheduleOnce(kStepSeconds, [this] { step(); });
}

void ScenarioPopQuickFight::step() {
  // For a total of 3, the calls numbered 1 to 3 each send a sweep and the fourth ends the run, a
  // second after the last reply.
  if (++_countsIdx > _countsTotal) return reset();
  // Has to be taken before the request, because SweepLoot measures the gains against it.
  _purseBefore = Purse::ofPlayer();
  if (_isEliteHook) _stage = _stages.at(_countsIdx - 1);
  if (_host) _host->reqQuickFight(_stage, 1);
}

}  // namespace client
