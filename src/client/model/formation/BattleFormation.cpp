/*
 * Holds the formations by slot, marks the cards that stand in them and sends edits to the server.
 * A save goes out through sendSave() and is kept in _save until onSaveResult() takes it out; for a
 * defence slot that reply then sends the same entries to the partner slot. Such a save leaves
 * _slots alone: update() rewrites a slot from what the server lists. The tower's slot is stored
 * and reported at once, without a request.
 */
#include "client/model/formation/BattleFormation.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/tower/Bable.h"
#include "protocol/formation.pb.h"

namespace client {
namespace {

using SaveResult = proto::SaveBattleFormationResultS2C;

// The battle screen has its own way of showing a save.
bool isInBattle() { return navigator().isOn(ControllerType::BATTLE_CONTROLLER); }

// The defence slots name each other. An attack slot has no partner, so its save ends after one
// request.
std::optional<BattleIndex> partnerOf(BattleIndex slot) {
  if (slot == proto::BATTLE_INDEX_PVP) return proto::BATTLE_INDEX_RANK_MATCH;
  if (slot == proto::BATTLE_INDEX_RANK_MATCH) return proto::BATTLE_INDEX_PVP;
  return std::nullopt;
}

CardList towerCandidates(CardOwnerType owner) {
  const Bable& tower = Bable::Instance();
  if (owner == CardOwnerType::Self) return tower.getCardsForBattle();
  return owner == CardOwnerType::Friend ? tower.getFriendCards() : tower.getAllCards();
}

CardList ownCandidates(CardOwnerType owner) {
  CardList candidates;
  for (const auto& card : package().getAllCards()) {
    // Cleared on the cards left out as well, since the caller marks just the candidates and a
    // working card would otherwise keep the mark of an earlier slot.
    card->tempSelected = false;
    if (!card->getCradIsWorkState() && owner != CardOwnerType::Friend) candidates.push_back(card);
  }
  return candidates;
}

}  // namespace

BattleFormation::BattleFormation() : _send(this, &BattleFormation::onSaveResult) { reset(); }

void BattleFormation::reset() {
  // Indexing creates the missing keys. The constructor relies on this: update() skips a slot that
  // is not in the map, and lookups with at() would throw.
  for (const BattleIndex slot : getAttackBattleFormationIdxs()) _slots[slot].clear();
  for (const BattleIndex slot : getDefendBattleFormationIdxs()) _slots[slot].clear();
  _slots[proto::BATTLE_INDEX_BABLE].clear();
  _currentAttack = proto::BATTLE_INDEX_NORMAL_1;
  _save.reset();
}

bool BattleFormation::checkBattleFormationIdxIsAttack(BattleIndex slot) {
  return slot == proto::BATTLE_INDEX_BABLE || std::ranges::count(getAttackBattleFormationIdxs(), slot) > 0;
}

void BattleFormation::setCurrentAttackBattleFormationIdx(BattleIndex slot) {
  if (!checkBattleFormationIdxIsAttack(slot)) return;
  _currentAttack = slot;
  package().sortingCards();
}

void BattleFormation::update(const proto::BattleFormationSet& set) {
  for (const auto& formation : set.battle()) {
    const auto slot = _slots.find(formation.id());
    if (slot == _slots.end()) continue;
    slot->second.clear();
    for (const auto& entry : formation.cards())
      slot->second.push_back({entry.card(), entry.pos(), entry.leader()});
  }
}

BattleFormation::Cards BattleFormation::getCardsByBattleFormationIdx(BattleIndex slot, CardOwnerType owner) {
  const Formation& entries = _slots.at(slot);
  Cards candidates = slot == proto::BATTLE_INDEX_BABLE ? towerCandidates(owner) : ownCandidates(owner);
  // The marks sit on shared card objects, so a call for another slot overwrites them. Read them
  // before asking again.
  for (const auto& card : candidates) {
    const auto entry = std::ranges::find(entries, card->getId(), &FormationEntry::card);
    card->tempSelected = entry != entries.end();
    card->setPos(card->tempSelected ? entry->pos : 0);
  }
  return candidates;
}

BattleFormation::Cards BattleFormation::getBattleFormationCards(BattleIndex slot, CardOwnerType owner) {
  Cards cards = getCardsByBattleFormationIdx(slot, owner);
  std::erase_if(cards, [](const auto& card) { return !card->tempSelected; });
  return cards;
}

bool BattleFormation::tipCardMove(int fromCell, int toCell) {
  CardMoveTip tip{fromCell, toCell};
  // The signal passes the tip by reference; an editor that shows it sets isShown, and with no
  // listener it stays false.
  _cardMoveTipped.emit(tip);
  return tip.isShown;
}

void BattleFormation::reqSaveBattleFormationC2S(BattleIndex slot, Formation entries) {
  if (slot == proto::BATTLE_INDEX_BABLE) {
    _slots[slot] = std::move(entries);
    return _saved.emit(slot);
  }
  // Sent before the entries are moved into _save; after the move there would be nothing left to
  // send.
  sendSave(slot, entries);
  _save = {slot, std::move(entries)};
}

void BattleFormation::sendSave(BattleIndex slot, const Formation& entries) {
  proto::SaveBattleFormationC2S request;
  request.mutable_battle()->set_id(slot);
  for (const FormationEntry& entry : entries) {
    auto& card = *request.mutable_battle()->add_cards();
    card.set_card(entry.card);
    card.set_pos(entry.pos);
    card.set_leader(entry.leader);
  }
  _send.send(request, isInBattle() ? RequestWait::None : RequestWait::Spinner);
}

// The second half of a defence pair is not remembered, so its reply only reports.
void BattleFormation::onSaveResult(const SaveResult& result) {
  const std::optional<Save> save = std::exchange(_save, std::nullopt);
  if (save) setCurrentAttackBattleFormationIdx(save->slot);

  if (result.error() != SaveResult::NO_ERROR_CODE) {
    if (isInBattle()) return;
    return prompts().toast(_tr("save_battle_formation_fail") + "(" + SaveResult::Error_Name(result.error()) +
                           ")");
  }
  if (result.has_client()) package().parseClientSyncMsg(result.client());
  updateView();
  if (save) {
    _saved.emit(save->slot);
    // Returning here holds back the success toast until the pair is done: saving PVP sends PVP,
    // its reply sends RANK_MATCH, and that second reply finds _save empty and goes on to the
    // toast.
    if (const auto partner = partnerOf(save->slot)) return sendSave(*partner, save->entries);
  }
  if (!isInBattle()) prompts().toast(_tr("save_battle_formation_success"));
}

}  // namespace client
