/*
 * Sends the talent requests and feeds their replies, and the player's talent records, into the
 * level-up tracker, the production timer and the screens' events. A successful reply's sync goes
 * to the package, while a refusal only shows its text. The record calls depend on their order:
 * resetData() clears the flag that bank_update() sets and timer_update() reads last.
 */
#include "client/model/talent/Talent.h"

#include <algorithm>

#include "client/common/EventType.h"
#include "client/framework/Net.h"
#include "client/model/ServerError.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/talent/TalentItem.h"
#include "client/model/talent/TalentReadiness.h"
#include "config/talent.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/talent.pb.h"
#include "protocol/talent_state.pb.h"

namespace client {
namespace {

using proto::TalentError;

// Attack, defense and common: the trees that have a map.
constexpr int kShownTypes[] = {1, 2, 3};

void showRefusal(const std::string& word) {
  ServerError::GetOrShowDescrible(word, true, ServerError::Type::TALENT_BLANK);
}

// Player data changes only on success; a refusal shows its text and leaves the sync unapplied.
template <class Reply>
void applyOrRefuse(const Reply& reply) {
  if (reply.error() != TalentError::NO_ERROR_CODE) return showRefusal(TalentError::Code_Name(reply.error()));
  package().parseClientSyncMsg(reply.client());
}

}  // namespace

Talent::Talent() = default;

Gate Talent::CanOpenCheck() { return gameData().checkSystemOpenCondition(Feature::Talents, false); }

bool Talent::hasAnyoneCanUpdate() const {
  if (!CanOpenCheck()) return false;
  const TalentReadiness readiness = IsAnyOneCanUpdate();
  // A talent already rising makes the answer false whatever else is ready. A readiness for a type
  // outside 1 to 3 does not count either, as no map could show it.
  return readiness.Updating.empty() &&
         std::ranges::any_of(kShownTypes, [&](int type) { return readiness.types.contains(type); });
}

void Talent::RecallTimer(bool immediately) { immediately ? _levelUps.dispatch() : _levelUps.dispatchSoon(); }

void Talent::resetData() {
  const Player* lord = gameData().getCurrentPlayer();
  // The exchange stores the new id and yields the old one in one step, so the level-ups are
  // forgotten just once per change of player. The first player counts as a change, since the id
  // starts empty.
  if (lord && std::exchange(_playerId, lord->getId()) != lord->getId()) _levelUps.forgetAll();
  _levelUps.forgetUnconfirmed();
  _isBankUpdated = false;
}

void Talent::bank_update(const proto::Talent& record) {
  // A record without a bank level passes on nullopt, so that its absence is not mistaken for level
  // 0.
  const auto newLevel = record.has_talent_bank() ? std::optional(record.talent_bank()) : std::nullopt;
  _levelUps.updateBank(player().getTalentBankLevel(), newLevel, record.bank_level_up_time());
  _isBankUpdated = true;
}

void Talent::talent_update_callback(const std::function<void(int)>& visitEnded) const {
  for (const auto& [talentId, isConfirmed] : _levelUps.ended()) visitEnded(talentId);
}

void Talent::timer_update() {
  _events.TALENT_BANK_CHANGED.fire();
  _production.restart();

  // A player's first record is not compared with a bank level before it, yet a rise that it carries is
  // followed to its end all the same: left alone, the bank would stay at its old level, its countdown gone,
  // until some later record happened to come.
  const TalentBank& bank = player().getTalentBankInfo();
  if (!_isBankUpdated && bank.bank_level_up_time != 0) {
    // No new level is given, as there is none to compare; only the end time matters here.
    _levelUps.updateBank(bank.talent_bank, std::nullopt, bank.bank_level_up_time);
  }
  _levelUps.scheduleFinishes();
  _levelUps.dispatchSoon();
}

void Talent::collectPoints() { _getPoint.send(proto::TalentGetPointC2S{}); }

void Talent::raiseTalent(int talentId, bool buying) {
  proto::TalentLevelUpC2S request;
  request.set_talent(talentId);
  request.set_cost(buying);
  _levelUp.send(request);
}

void Talent::raiseBank() { _bankLevelUp.send(proto::TalentBankLevelUpC2S{}); }

// The type tells the server which rise to end, and only a talent's rise needs an id with it.
void Talent::finishTalentNow(int talentId) {
  proto::TalentClearCDC2S request;
  request.set_type(proto::TalentClearCDC2S::TALENT_SKILL);
  request.set_talent(talentId);
  _clearCD.send(request);
}

void Talent::finishBankNow() {
  proto::TalentClearCDC2S request;
  request.set_type(proto::TalentClearCDC2S::TALENT_BANK);
  _clearCD.send(request);
}

void Talent::askForRises() { _dataQuery.send(proto::TalentDataQueryC2S{}); }

// For replies that need nothing beyond the shared handling: raising the bank and ending a rise at
// once.
template <class Reply>
void Talent::onResult(const Reply& reply) {
  applyOrRefuse(reply);
}

void Talent::onGetPointResult(const proto::TalentGetPointResultS2C& reply) {
  // One server error covers two situations, so the bank's fill picks the text: 500 points of at
  // most 500 read as full, 200 of 500 as nothing produced yet.
  if (reply.error() == TalentError::NO_PRODUCE_POINT) {
    const bool isBankFull = player().getTalentBankPoints() >= player().getTalentBankMaxPoint();
    return showRefusal(isBankFull ? "ERROR_BANK_FULL" : "ERROR_NO_PRODUCT");
  }
  // Fired before the sync is applied, so listeners still see the player's points as they were
  // before the collection.
  if (reply.error() == TalentError::NO_ERROR_CODE) _events.TALENT_GETPOINT.fire(reply);
  applyOrRefuse(reply);
}

void Talent::onLevelUpResult(const proto::TalentLevelUpResultS2C& reply) {
  applyOrRefuse(reply);
  if (reply.error() != TalentError::NO_ERROR_CODE) releaseAwaitingItems();
}

// No talent record follows a refusal, and an item that went on waiting would block every level-up.
void Talent::releaseAwaitingItems() {
  for (const auto& [talentId, item] : player().getTalentBankInfo().id_items) {
    // Only items waiting for an answer are released; one that is already counting down keeps its
    // timer.
    if (item->timer == TalentItem::kAwaitingAnswer) item->timer = TalentItem::kIdle;
  }
  _events.TALENT_BANK_CHANGED.fire();
  engine::notifications().post(EventType::UPDATE_TIP);
}

void Talent::onDataQueryResult(const proto::TalentDataQueryResultS2C& reply) {
  for (const int reachedId : reply.talent_up()) {
    // The reply names the level reached, while the tracker is told of the level the rise started
    // from, hence the step back through `pre`. If 102 follows 101, a reply of 102 marks 101 as
    // ended. A first level has no `pre` and is only logged.
    const TalentLevel* reached = TalentData::Instance().findLevel(reachedId);
    if (reached && reached->pre) {
      talent_update(reached->pre->row->id());
    } else {
      base::log::warning("TalentLevelUpResultS2C: talent item not exist {}", reachedId);
    }
  }
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
