/*
 * Keeps the own mine, the last friend's mine and the fight texts, and applies the server's partial
 * changes to the own mine. replaceMine() stores a whole mine and raises its ready flag; the other
 * changes need an own mine to work on and do nothing before it has arrived.
 */
#include "client/model/mining/MineRecords.h"

#include <algorithm>
#include <ranges>

#include "client/common/ColourText.h"
#include "client/framework/Localization.h"
#include "client/model/player/Player.h"

namespace client {

using proto::MineUpdate;

namespace {

// The name is escaped because it stands inside markup, where its own characters could be read as
// part of the colour text.
std::string inRed(const std::string& name) { return "{" + escapeColourText(name) + ", 0xef2416}"; }

std::string reportText(const proto::MineReport& report) {
  const bool hasAttackerWon = report.attacker() == report.winner();
  if (report.attacker() == player().getId()) {
    const auto name = inRed(report.workername());
    return hasAttackerWon ? _tr("you_atk_%{name}_mine_hole_success", {{"name", name}})
                          : _tr("you_atk_%{name}_mine_hole_fail", {{"name", name}});
  }
  // In a report where the player is not the attacker, the player is taken for the defender and the
  // attacker is named.
  const auto name = inRed(report.attackername());
  return hasAttackerWon ? _tr("%{name}_atk_your_mine_hole_success", {{"name", name}})
                        : _tr("%{name}_atk_your_mine_hole_fail", {{"name", name}});
}

}  // namespace

// The empty default message lets the getters return 0 before the mine arrives.
const proto::InteractPlayerBase& MineRecords::own() const {
  return _own ? *_own : proto::InteractPlayerBase::default_instance();
}

void MineRecords::setPosCount(int holes) {
  if (_own) _own->set_pos_count(holes);
}

void MineRecords::setMyCardCount(int slots) {
  if (_own) _own->set_card_count(slots);
}

void MineRecords::replaceMine(const proto::InteractPlayerBase& mine) {
  if (mine.id() == player().getId()) {
    // A reply without reports keeps the old ones, which must not be another player's.
    if (_own && _own->id() != mine.id()) _reports.clear();
    _own = mine;
    _isOwnReady = true;
  } else {
    _friends = mine;
    // A friend's loyalty award is dropped from the stored copy; the rest of the award stays.
    _friends->mutable_award()->clear_loyalty();
    _isFriendsReady = true;
  }
}

void MineRecords::updateOwnMine(const MineUpdate::Base& base) {
  setPosCount(base.pos_count());
  setMyCardCount(base.card_count());
  // The award is replaced as a whole, so a field that the update leaves out does not keep its old
  // value.
  if (_own) *_own->mutable_award() = base.award();
}

void MineRecords::changeWorker(const MineUpdate::WorkerChange& change) {
  if (!_own) return;
  auto& workers = *_own->mutable_card();
  const int cardId = change.card().card();
  if (change.op() == MineUpdate::OP_ADD) {
    if (cardId > 0) *workers.Add() = change.card();
    return;
  }
  // An update removes the old record and appends the new one, so the worker moves to the end of
  // the list. A card that is not held is ignored, even for an update.
  const auto held = std::ranges::find(workers, cardId, &proto::MineCard::card);
  if (held == workers.end() || change.op() == MineUpdate::UNKNOWN) return;
  workers.erase(held);
  if (change.op() == MineUpdate::OP_UPDATE) *workers.Add() = change.card();
}

// The other changes of a hole come with the next query.
void MineRecords::changeHole(const MineUpdate::HoleChange& change) {
  if (_own && change.op() == MineUpdate::OP_ADD) *_own->add_pos() = change.pos();
}

void MineRecords::updateAttackReportData(const Reports& reports) {
  if (reports.empty()) return;
  _reports.clear();
  // Reports a, b, c become texts c, b, a. Other types are skipped, so a list without a fight
  // leaves no texts.
  for (const auto& report : reports | std::views::reverse) {
    if (report.type() == report.REPORT_FIGHT) _reports.push_back(reportText(report));
  }
}

}  // namespace client
