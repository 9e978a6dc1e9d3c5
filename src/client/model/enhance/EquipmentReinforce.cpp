/*
 * Sends the equipment requests and, when a reply succeeds, refreshes whichever screens are
 * present. An ability baseline is recorded before a change, and updateView hands it to the
 * player's toast and then renews it. What a reply needs to know about its request, such as the
 * action or the strengthened card, waits in members that the result handler takes out. Refusals
 * end in a toast and skip the refresh.
 */
#include "client/model/enhance/EquipmentReinforce.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"

namespace client {

namespace {

using Change = proto::ChangeCardEquipmentC2S;
using Strengthen = proto::EquipStrengthen;
using Result = proto::EquipResult;

// Serves the four requests that name a single piece by the same equip_id field; strengthening uses
// a target id instead and builds its own message.
template <class Request>
Request requestFor(const Equipment& piece) {
  Request request;
  request.set_equip_id(piece.getId());
  return request;
}

void toastErrorInfo(Result::State state) {
  static const std::map<Result::State, const char*> kTextKeys{
      {Result::NoSuchEquip, "ERROR_EQUIPMENT_NOSUCHEQUIP"},
      {Result::NeedMoreItem, "ERROR_EQUIPMENT_NEEDMOREITEM"},
      {Result::NotEnoughCurrency, "not enough coin"},
      {Result::CanNotXiLian, "ERROR_EQUIPMENT_CANNOTXILIAN"},
      {Result::CanNotAllLocked, "ERROR_EQUIPMENT_CANNOTALLLOCKED"},
      {Result::PropIndexError, "ERROR_EQUIPMENT_PROPINDEXERROR"},
      {Result::NoSuchConfigId, "ERROR_EQUIPMENT_NOSUCHCONFIGID"},
      {Result::ExpNotEnough, "ERROR_EQUIPMENT_EXPNOTENOUGH"},
      {Result::QualityLimit, "ERROR_EQUIPMENT_QUALITYLIMIT"},
      {Result::EquipLevelMax, "equipment_level_max"},
  };
  // A state without an entry shows nothing, so a new server state stays silent until it gets a
  // text here.
  if (const auto found = kTextKeys.find(state); found != kTextKeys.end()) prompts().toast(_tr(found->second));
}

// Whether it succeeded; a refusal is toasted. The client sync of a success is applied by then.
template <class Reply>
bool accept(const Reply& reply) {
  if (reply.state() == Result::Ok) return true;
  toastErrorInfo(reply.state());
  return false;
}

}  // namespace

// The screens are refreshed from the state that a reply's client sync brings, so the model hears its replies
// first among their listeners, once the request has applied the sync.
EquipmentReinforce::EquipmentReinforce()
    : _change(this, &EquipmentReinforce::onChangeArrived),
      _strengthen(this, &EquipmentReinforce::onArrived<proto::EquipStrengthenResult>),
      _turnback(this, &EquipmentReinforce::onArrived<proto::EquipTurnbackResult>),
      _xiLian(this, &EquipmentReinforce::onArrived<proto::EquipXiLianResult>),
      _xiLianReplace(this, &EquipmentReinforce::onArrived<proto::EquipXiLianReplaceResult>),
      _turnExclusive(this, &EquipmentReinforce::onArrived<proto::EquipTurnExclusiveResult>) {
  _change.replied().connect(this, &EquipmentReinforce::onChangeResult);
  _strengthen.replied().connect(this, &EquipmentReinforce::onStrengthenResult);
  _turnback.replied().connect(this, &EquipmentReinforce::onTurnbackResult);
  _xiLian.replied().connect(this, &EquipmentReinforce::onXiLianResult);
  _xiLianReplace.replied().connect(this, &EquipmentReinforce::onXiLianReplaceResult);
  _turnExclusive.replied().connect(this, &EquipmentReinforce::onTurnExclusiveResult);
}

// The guide goes on as the answer comes, before the state it brings.
void EquipmentReinforce::onChangeArrived(const proto::ChangeCardEquipmentResultS2C&) {
  prompts().runGuideStep();
}

void EquipmentReinforce::setContainerView(base::Weak<EquipmentPopupListener> popup) {
  _popup = popup;
  // Opening the popup fixes the ability that later changes are measured against; passing an empty
  // popup keeps the last baseline.
  if (_popup) recordAbility();
}

void EquipmentReinforce::recordAbility() {
  _abilityBaseline = getBattleAbilityForCards(package().getBattleCards());
}

void EquipmentReinforce::reqChangeEquipment(ChangeAction action, const std::vector<int>& cardIds,
                                            int equipmentId) {
  // Checked before any member is touched, so a rejected call leaves the baseline and the
  // remembered action as they were.
  if (action != Change::Dress && action != Change::UnDress)
    throw std::invalid_argument("neither Dress nor UnDress");
  // An empty slot is dressed without the popup, which would have recorded it.
  if (action == Change::Dress) recordAbility();
  // Kept for onChangeResult, which must tell undressing from dressing to decide whether the popup
  // closes.
  _action = action;
  Change request;
  request.set_action(action);
  request.mutable_card_id()->Assign(cardIds.begin(), cardIds.end());
  request.set_equipment_id(equipmentId);
  _change.send(request);
}

void EquipmentReinforce::reqEquipStrengthen(const Equipment& piece, Strengthen::Operation operation) {
  // These two operations take a piece's id as target. StrengthenCardEquipment takes a card's id,
  // so it goes through the other overload and is refused here.
  if (operation != Strengthen::StrengthenOnce && operation != Strengthen::StrengthenNoLimit) {
    throw std::invalid_argument("not a way to strengthen one piece");
  }
  sendStrengthen(piece.getId(), operation);
}

void EquipmentReinforce::reqEquipStrengthen(const CardPtr& card) {
  if (!card) return;
  // Remembered so that the refresh after the reply can show this card, as the request is about a
  // card and not one piece.
  _strengthenedCard = card;
  sendStrengthen(card->getId(), Strengthen::StrengthenCardEquipment);
}

void EquipmentReinforce::sendStrengthen(int targetId, Strengthen::Operation operation) {
  // Recorded before the request goes, because by the time of the reply the sync has already
  // changed the line-up's ability.
  recordAbility();
  Strengthen request;
  request.set_target_id(targetId);
  request.set_op_type(operation);
  _strengthen.send(request);
}

void EquipmentReinforce::reqEquipTurnback(const Equipment& piece) {
  _turnback.send(requestFor<proto::EquipTurnback>(piece));
}

void EquipmentReinforce::reqEquipXiLian(const Equipment& piece, const std::vector<int>& lockedAttributeIds) {
  auto request = requestFor<proto::EquipXiLian>(piece);
  // The ids fill the request's prop_info; an empty list sends the request with no attribute
  // locked.
  request.mutable_prop_info()->Assign(lockedAttributeIds.begin(), lockedAttributeIds.end());
  _xiLian.send(request);
}

void EquipmentReinforce::reqEquipXiLianReplace(const Equipment& piece) {
  _xiLianReplace.send(requestFor<proto::EquipXiLianReplace>(piece));
}

void EquipmentReinforce::reqEquipTurnExclusive(const Equipment& piece) {
  _turnExclusive.send(requestFor<proto::EquipTurnExclusive>(piece));
}

void EquipmentReinforce::updateView(bool animate) {
  // The toast must come before the new recording. With a baseline of 5000 and a present ability of
  // 5200 it receives 5000; recorded first, the baseline would already be 5200 and the gain lost.
  player().toastBattleAbility(_abilityBaseline);
  recordAbility();
  if (_mainPanel) _mainPanel->updateView();
  if (const auto piece = _mainPanel ? _mainPanel->getEquipmentData() : nullptr) showCard(piece->getCard());
  // Shown after the main panel's wearer, so the strengthened card is the one left on display. The
  // exchange empties the member, so a later refresh does not bring this card back.
  showCard(std::exchange(_strengthenedCard, nullptr));
  if (_sidePanel) _sidePanel->updateView(animate);
}

// Accepts null and a missing detail screen, which lets callers pass a wearer or an exchanged card
// unchecked.
void EquipmentReinforce::showCard(const CardPtr& card) const {
  if (card && _cardDetail) _cardDetail->setCurrentShowCard(card);
}

void EquipmentReinforce::onChangeResult(const proto::ChangeCardEquipmentResultS2C& reply) {
  using Reply = proto::ChangeCardEquipmentResultS2C;
  // Both are taken out before the error check, so a refused change leaves no target or action
  // behind for the next reply.
  const auto target = std::exchange(_target, nullptr);
  const auto action = std::exchange(_action, Change::UNKNOWN);
  if (reply.error() != Reply::NO_ERROR_CODE) {
    return prompts().toast(reply.error() == Reply::CARD_IS_DRESS_EQUIPMENT ? _tr("card_has_dress_equip")
                                                                           : _tr("equip_dress_fail"));
  }

  // The member is emptied before close() runs, so the list is closed once and later replies no
  // longer refer to it.
  if (const auto list = std::exchange(_changeList, nullptr)) list->close();
  if (target) showDressed(target);
  // Undressing refreshes the detail and closes the popup; after dressing the popup stays open with
  // the new piece.
  if (action == Change::UnDress) {
    if (_cardDetail) _cardDetail->updateView();
    if (_popup) _popup->close();
  }
  if (_lineUpList) _lineUpList->updateView();
}

void EquipmentReinforce::showDressed(const EquipmentPtr& piece) {
  const auto wearer = piece->getCard();
  // The popup stays to one side for a piece that is not the wearer's exclusive one.
  const int exclusiveRoot = wearer ? wearer->getActiveEquipId() : 0;
  // True when the wearer has no exclusive piece or this is the one: root 30 wanted and root 30
  // worn gives true, root 31 gives false. A piece without a wearer counts as root 0 and also gives
  // true.
  if (_popup) _popup->hideSideComponent(exclusiveRoot <= 0 || exclusiveRoot == piece->getRootId());
  if (_popup) _popup->setEquipmentData(piece);
  updateView(false);
  // Repeated here because updateView finds a wearer only through the main panel, which may be
  // absent.
  showCard(wearer);
}

void EquipmentReinforce::onStrengthenResult(const proto::EquipStrengthenResult& reply) {
  if (accept(reply)) {
    if (reply.crtical_times() > 0) prompts().showCriticalBadge();
    updateView(true);
  }
  // A success has already used the card up in updateView; this matters for a refusal, after which
  // the card would otherwise appear at the next refresh.
  _strengthenedCard.reset();
}

void EquipmentReinforce::onTurnbackResult(const proto::EquipTurnbackResult& reply) {
  if (!accept(reply)) return;
  updateView(true);
  // Follows the general refresh, so the side panel shows the gained attributes on top of its
  // updated view.
  if (_sidePanel) _sidePanel->onCardTurnbackResult(reply);
}

void EquipmentReinforce::onXiLianResult(const proto::EquipXiLianResult& reply) {
  if (!accept(reply)) return;
  // Only the side panel is refreshed, and the ability baseline is left alone; the comparison and
  // the full refresh come with the reply to the replacement.
  if (_sidePanel) _sidePanel->updateView(true);
  prompts().toast(_tr("equipment_refresh_success"));
}

void EquipmentReinforce::onXiLianReplaceResult(const proto::EquipXiLianReplaceResult& reply) {
  if (accept(reply)) updateView(false);
}

void EquipmentReinforce::onTurnExclusiveResult(const proto::EquipTurnExclusiveResult& reply) {
  if (!accept(reply)) return;
  updateView(true);
  // The buttons are released after the refresh, when the main panel already reflects the turned
  // piece.
  if (_mainPanel) _mainPanel->setIsLockedControllButtons(false);
}

}  // namespace client
