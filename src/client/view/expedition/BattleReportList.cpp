/*
 * Shows the player's raid reports as a scrolling table, with the last element of the list on top.
 * The list keeps the reports and reloads its table when a new set arrives; the table then fills
 * rows by index, and each row copies its report and writes the outcome as seen from the player's
 * side. That copy is what the share and review buttons read later, so both do nothing until the
 * row has been filled.
 */
#include "client/view/expedition/BattleReportList.h"

#include <cmath>

#include "client/common/Clock.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/model/player/Player.h"
#include "client/view/component/TextColors.h"
#include "client/view/expedition/ExpeditionView.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.65f;
constexpr int kPlainHead = 3012502;
// Seconds in a minute; the two limits below count minutes, not seconds.
constexpr int64_t kMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kMinutesPerDay = 1440;

// Results 2 to 4 are the attacker's win and 5 to 7 his loss. Any other number is neither, so a
// caller must test both before it takes "not won" for "lost".
bool attackerWon(int result) { return result >= 2 && result <= 4; }
bool attackerLost(int result) { return result >= 5 && result <= 7; }

}  // namespace

BattleReportItem::BattleReportItem(float width) : BaseView("ExpeditionBattleReportItem") {
  LayoutBinding binding(*this);
  binding.on("shareHandler", this, &BattleReportItem::shareHandler)
      .on("onClickReviewHandler", this, &BattleReportItem::onClickReviewHandler);
  _layout = addChild(Layouts::Instance().load("ExpeditionBattleReportItem.ccbi", binding));
  // The row spans its cell, with the board in the middle, so that it rests at the cell's corner.
  setSize({width, _layout->size().height});
  _layout->setPositionX((width - _layout->size().width) / 2);
}

std::string BattleReportItem::ageText(int64_t seconds) {
  // Adding 59 before the division rounds up: 61 seconds give 2 minutes, and 3541 already give 60
  // and so read as 1 hour. A time at or ahead of the server clock gives 0. Hours and days below
  // are rounded down, so 119 minutes are 1 hour.
  const int64_t minutes = seconds > 0 ? (seconds + kMinute - 1) / kMinute : 0;
  if (minutes < kMinutesPerHour) return _tr("%{miniute}ago", {{"miniute", minutes}});
  if (minutes < kMinutesPerDay) return _tr("%{hour}hour_ago", {{"hour", minutes / kMinutesPerHour}});
  return _tr("%{day}day_ago", {{"day", minutes / kMinutesPerDay}});
}

std::string BattleReportItem::amountText(bool isGain, int64_t value) {
  return std::string(isGain ? "+ " : "- ") + std::to_string(std::max<int64_t>(value, 0));
}

// The labels, outcome sprites and review button are written on every path, so a row filled again
// keeps nothing of its former report. A player who is not the attacker is taken for the defender.
void BattleReportItem::setReport(const BattleReport& report) {
  _report = report;
  const bool isAttacker = report.getAttacker().getPlayerId() == player().getId();
  const PVPBaseData other = isAttacker ? report.getDefender() : report.getAttacker();
  const int result = report.getBattleResult();
  auto& score = _layout->get<TextNode>("labelScore");
  auto& coin = _layout->get<TextNode>("labelCoin");
  auto& talent = _layout->get<TextNode>("labelTalent");
  auto& desc = _layout->get<TextNode>("labelDesc");
  const bool known = attackerWon(result) || attackerLost(result);
  // For an unknown result this is false on both sides, which is why the sprites below also ask for
  // known; otherwise such a report would show as lost.
  const bool isWin = isAttacker ? attackerWon(result) : attackerLost(result);
  _layout->get("spriteWin").setVisible(known && isWin);
  _layout->get("spriteFail").setVisible(known && !isWin);
  const std::string name = other.getPlayerName();
  if (isAttacker) {
    desc.setText(_tr("you_attack%{playerName}", {{"playerName", name}}));
  } else if (attackerLost(result)) {
    desc.setText(_tr("you_resist%{playerName}", {{"playerName", name}}));
  } else if (attackerWon(result)) {
    desc.setText(_tr("%{playerName}attack_you", {{"playerName", name}}));
  } else {
    desc.setText("");
  }
  if (known) {
    const int change = isAttacker ? report.getBattleAttackScore() : report.getBattleDefendScore();
    score.setText(amountText(isWin, change));
    coin.setText(amountText(isWin, report.getAllCoin()));
    talent.setText(amountText(isWin, report.getTelentPoint()));
    for (TextNode* label : {&score, &coin, &talent}) label->setColor(isWin ? pnGREEN : pnRED);
  } else {
    for (TextNode* label : {&score, &coin, &talent}) label->setText("");
  }
  _layout->get<TextNode>("labelTime")
      .setText(report.hasFightTime()
                   ? ageText(Clock::Instance().getCurServerUtcTime() - report.getFightTime())
                   : std::string());
  Node& head = _layout->get("nodeHead");
  head.removeAllChildren();
  if (other.hasHeadId()) {
    const int headId = other.getHeadId();
    if (Node* picture = _res(headId > 1 ? headId : kPlainHead).showIn(head)) picture->setScale(kHeadScale);
  }
  _layout->get<Button>("btnReview").setEnabled(report.getReviewId() > 0);
}

void BattleReportItem::shareHandler() {
  if (_report) BattleReportShare::Instance().reqShareBattleReportShare(_report->getId(), proto::PVP_NORMAL);
}

void BattleReportItem::onClickReviewHandler() {
  if (_report && _report->getReviewId() > 0)
    BattleReportShare::Instance().reqBattleReview(_report->getReviewId(), proto::PVP_NORMAL);
}

BattleReportList::BattleReportList(ExpeditionView& screen) : BaseView("BattleReportList"), _screen(screen) {
  const Size area = screen.canvas().size();
  setSize(area);
  _table = add<TableView>(area);
  _table->setName("expeditionReports");
  const int rowsPerPage = static_cast<int>(std::ceil(area.height / ConfigListCellHeight));
  // The table pulls its rows through these functions, and they read _reports at call time, so the
  // source can be set while the list is still empty.
  _table->setSource(this, {.count = [this] { return static_cast<int>(_reports.size()); },
                           .cellSize = Size{area.width, ConfigListCellHeight},
                           .fill =
                               [this, width = area.width, rowsPerPage](TableCell& cell, int index) {
                                 auto& item = cell.reuse<BattleReportItem>(width);
                                 // Counts back from the end: with 5 reports, row 0 shows element 4
                                 // and row 4 shows element 0.
                                 item.setReport(_reports[_reports.size() - 1 - index]);
                                 UIHelper::showScrollListView(item, index, rowsPerPage,
                                                              static_cast<int>(_reports.size()));
                               }});
}

void BattleReportList::setReports(std::vector<BattleReport> reports) {
  _reports = std::move(reports);
  // The reload comes after the move, because the row count and each index are worked out from the
  // new list.
  _table->reloadData();
  _screen.setEmptyImgVisible(_reports.empty());
}

}  // namespace client
