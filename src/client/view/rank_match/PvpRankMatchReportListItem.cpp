/*
 * Draws one fight report as a table row and starts its replay or sharing. setData stores a copy of
 * the report, works out which side the player fought on and hands that to showResult; the button
 * handlers later act on the same copy and do nothing before there is one. As a row serves many
 * reports in turn, each setData must write every part that can differ, also when the new value is
 * empty.
 */
#include "client/view/rank_match/PvpRankMatchReportListItem.h"

#include <cstdlib>

#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/model/player/Player.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/TextColors.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.5f;
constexpr int64_t kMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kMinutesPerDay = 1440;

// Results 2 to 4 are won by the attacker and 5 to 7 by the defender; a value outside both ranges
// is a win for neither.
bool isAttackerWin(int result) { return result >= 2 && result <= 4; }
bool isDefenderWin(int result) { return result >= 5 && result <= 7; }

}  // namespace

PvpRankMatchReportListItem::PvpRankMatchReportListItem(int touchPriority)
    : BaseView("PvpRankMatchReportListItem") {
  LayoutBinding binding(*this);
  binding.on("reviewHandler", this, &PvpRankMatchReportListItem::reviewHandler)
      .on("shareHandler", this, &PvpRankMatchReportListItem::shareHandler);
  _layout = addChild(Layouts::Instance().load("PvpRankMatchReportListItem.ccbi", binding));
  setSize(_layout->size());
  // Must be read before the first setData, which overwrites this label.
  _timeUnknown = _layout->get<TextNode>("labelTime").text();
  setTouchPriorityWithin(*this, touchPriority);
}

// Only the minutes round up; hours and days are cut down from them. 61 seconds give 2 minutes,
// 3541 give 60 and so 1 hour, and 119 minutes are still 1 hour. For zero or less the plain
// division already rounds towards zero, so -90 gives -1.
std::string PvpRankMatchReportListItem::ageText(int64_t seconds) {
  // Real division: a part of a minute counts as a whole one.
  const int64_t minutes = seconds > 0 ? (seconds + kMinute - 1) / kMinute : seconds / kMinute;
  if (minutes < kMinutesPerHour) return _tr("%{miniute}ago", {{"miniute", minutes}});
  if (minutes < kMinutesPerDay) return _tr("%{hour}hour_ago", {{"hour", minutes / kMinutesPerHour}});
  return _tr("%{day}day_ago", {{"day", minutes / kMinutesPerDay}});
}

void PvpRankMatchReportListItem::setData(const RankMatchReport& report) {
  _report = report;
  // Whoever is not the attacker is taken for the defender, so the opponent is simply the other
  // side.
  const bool isAttacker = report.getAttacker().getId() == player().getId();
  const RankMatchPlayer& opponent = isAttacker ? report.getDefender() : report.getAttacker();
  _layout->get<TextNode>("labelLine")
      .setText(isAttacker ? _tr("you_challenge%{name}", {{"name", opponent.getName()}})
                          : _tr("%{name}_challenge_you", {{"name", opponent.getName()}}));
  Node& head = _layout->get("nodeHead");
  head.removeAllChildren();
  if (opponent.getHead() > 0) {
    if (Node* picture = _res(opponent.getHead()).showIn(head)) picture->setScale(kHeadScale);
  }
  showResult(isAttacker);
  // A row is used again for other reports: one without a time must not keep another's age.
  const int64_t age = Clock::Instance().getCurServerUtcTime() - report.getFightTime();
  _layout->get<TextNode>("labelTime").setText(report.getFightTime() > 0 ? ageText(age) : _timeUnknown);
  // The same condition as in reviewHandler: a report without a replay can still be shared.
  _layout->get<Button>("btnReview").setEnabled(report.getReviewId() > 0);
}

// A number and an arrow show only when the player's place moved: up after a won attack, down after a lost
// defence.
void PvpRankMatchReportListItem::showResult(bool isAttacker) {
  const int result = _report->getResult();
  const bool isWin = isAttacker ? isAttackerWin(result) : isDefenderWin(result);
  // True for a won attack and for a defence that was not won. With attacker rank 120, defender
  // rank 100 and result 3, the attacker sees 20 and the up arrow, the defender 20 and the down
  // arrow. With result 6 neither side sees a number or an arrow.
  const bool hasMoved = isAttacker == isWin;
  const int places = std::abs(_report->getAttackerRank() - _report->getDefenderRank());
  _layout->get<Sprite>("spriteWin").setVisible(isWin);
  _layout->get<Sprite>("spriteLose").setVisible(!isWin);
  _layout->get("spriteUp").setVisible(hasMoved && isWin);
  _layout->get("spriteDown").setVisible(hasMoved && !isWin);
  auto& number = _layout->get<TextNode>("labelPlaces");
  number.setText(hasMoved ? std::to_string(places) : std::string());
  number.setColor(isWin ? pnGREEN : pnRED);
}

void PvpRankMatchReportListItem::reviewHandler() {
  if (!_report || _report->getReviewId() <= 0) return;
  // Stored in the model, as the popup with this table may be gone by the time the list is opened
  // again; setLists of the new one reads it.
  if (_table) PvpRankMatch::Instance().setReportListContentOffset(_table->offset().y);
  BattleReportShare::Instance().reqBattleReview(_report->getReviewId(), proto::PVP_RANK_MATCH);
}

void PvpRankMatchReportListItem::shareHandler() {
  if (_report)
    BattleReportShare::Instance().reqShareBattleReportShare(_report->getId(), proto::PVP_RANK_MATCH);
}

}  // namespace client
