/*
 * Keeps the player's cards, equipment and item stacks in line with the server's records. A full
 * state replaces everything held, while single records insert, change or remove one entry. Cards
 * and equipment refer to each other, and these links are restored by looking up ids, so they
 * depend on which side is already present. The battle and idle lists are derived from the cards
 * and the current attack formation by sortingCards.
 */
#include "client/model/package/Package.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/SyncKeeper.h"
#include "client/model/player/Player.h"
#include "config/item.pb.h"
#include "protocol/home.pb.h"
#include "protocol/player.pb.h"

namespace client {

namespace {

// The cells up to this one are not part of the battlefield.
constexpr int kLastReserveCell = 3;

}  // namespace

void Package::update(const proto::PlayerBaseInformation& state) {
  SyncKeeper::Instance().forgetHeld();
  *this = {};
  // Cards are loaded while no equipment is held, so their slots find nothing yet. The links are
  // made when each piece is inserted and looks up its wearer, which needs the cards to be there
  // first.
  for (const auto& record : state.card().card()) insertCard(record);
  for (const auto& record : state.equipment().equipment()) insertEquipItems(record);
  for (const auto& record : state.item().item()) addStack(record);
  // The player's formations came first, so the line-up is known before any screen asks for it.
  sortingCards();
  adoptFirstCardAsAvatar();
}

void Package::adoptFirstCardAsAvatar() const {
  // An avatar id of 0 or 1 counts as not chosen; any higher one is kept.
  if (player().getAvatar() > 1 || getAllCards().empty()) return;
  proto::ChangeAvatar request;
  request.set_avatar_id(getAllCards().front()->getUnitRoot());
  // Set locally at once, without waiting for an answer.
  player().setAvatar(request.avatar_id());
  net().send(request);
}

// Here and below, a row that the tables lack costs one record, not the rest of its message.
void Package::insertCard(const proto::Card& record) {
  base::guarded([&] {
    auto card = std::make_shared<Card>();
    // A card whose update fails never enters the inventory.
    if (!card->update(record)) return;
    linkWornPieces(*card, record);
    _cards.add(std::move(card));
  });
}

void Package::updateCardAttr(const proto::Card& record) {
  // An unknown id is only logged; this path never adds a card.
  const auto card = getCardById(record.id());
  if (!card) return base::log::warning("invaild card:{}", record.id());
  base::guarded([&] {
    if (card->update(record)) linkWornPieces(*card, record);
  });
}

void Package::linkWornPieces(Card& card, const proto::Card& record) const {
  const std::pair<EquipmentType, int> slots[] = {{EquipmentTypeWeapon, record.weapon()},
                                                 {EquipmentTypeArmor, record.armor()},
                                                 {EquipmentTypeAccessory, record.adornment()}};
  for (const auto& [slot, id] : slots) {
    const auto piece = id > 0 ? getEquipmentById(id) : nullptr;
    // The piece's own type must match the slot, so an armor id in the weapon field is passed over.
    if (piece && piece->getEquipType() == slot) card.setEquipment(slot, piece);
  }
}

void Package::removeCard(int id) {
  const auto card = _cards.remove(id);
  if (!card) return;
  // The derived lists share ownership of the card and would keep showing it until the next
  // sortingCards.
  std::erase(_battleCards, card);
  std::erase(_idleCards, card);
  // A removed card that still wears something is kept here, so it outlives its place in the
  // inventory.
  if (card->getWeapon() || card->getArmor() || card->getAccessory()) _removedWearers.push_back(card);
}

void Package::insertEquipItems(const proto::Equipment& record) {
  if (auto* book = player().getIllustratedInstance()) book->insertEquipmentToIllustrated(record.config_id());
  const auto piece = Equipment::create(record);
  if (!piece) return;
  // Both directions are set here: the card gets the piece and the piece its wearer.
  if (const auto wearer = record.card_id() != 0 ? getCardById(record.card_id()) : nullptr) {
    wearer->setEquipment(piece->getEquipType(), piece);
    piece->setCard(wearer);
  }
  _equipment.add(piece);
}

void Package::updateEquip(const proto::Equipment& record) {
  const auto piece = getEquipmentById(record.id());
  if (!piece || !piece->update(record)) return;
  // Sets only the piece's side of the link, and a card_id of 0 clears it. The card's slots are
  // filled from the card's own record.
  piece->setCard(record.card_id() != 0 ? getCardById(record.card_id()) : nullptr);
}

void Package::removeEquip(int id) { _equipment.remove(id); }

void Package::insertPropsItem(const proto::Item& record) {
  // Stacks are matched by item type here, and the count replaces the old one: 5 held and a record
  // of 8 make 8, not 13.
  if (const auto held = getPropsByConfigId(record.type_id())) return held->setCount(record.count());
  addStack(record);
}

void Package::addStack(const proto::Item& record) {
  if (!AllConfig::item().find(record.type_id())) {
    return base::log::warning("Skipped stack {}: no item {}", record.id(), record.type_id());
  }
  base::guarded(
      [&] { _props.push_back(std::make_shared<Props>(record.id(), record.type_id(), record.count())); });
}

void Package::updatePropsItem(int id, int count) {
  const auto stack = getPropsById(id);
  if (!stack) return;
  // A count of 0 removes the stack instead of leaving an empty one.
  if (count == 0) {
    std::erase(_props, stack);
  } else {
    stack->setCount(count);
  }
}

// Rebuilds both lists from scratch. Inserting a card does not add it to either, so this has to run
// before a new card shows up in them.
void Package::sortingCards() {
  auto& formations = BattleFormation::Instance();
  const auto& entries =
      formations.getCardsFormationByBattleIndex(formations.getCurrentAttackBattleFormationIdx());
  _battleCards.clear();
  _idleCards.clear();
  for (const auto& card : getAllCards()) {
    const auto found = std::ranges::find(entries, card->getId(), &FormationEntry::card);
    // A card without an entry gets default values, which overwrite what an earlier line-up left on
    // it.
    const auto entry = found == entries.end() ? FormationEntry{} : *found;
    // Position 3 is still in reserve; 4 is the first on the battlefield.
    card->setIsOnBattle(entry.pos > kLastReserveCell);
    card->setIsBoss(entry.leader > 0);
    card->setPosition(entry.pos);
    if (card->isInAttackFormation()) {
      _battleCards.push_back(card);
    } else if (!card->getCradIsWorkState() && !card->getIsExpCard()) {
      _idleCards.push_back(card);
    }
  }
  std::ranges::sort(_battleCards, {}, &Card::getId);
}

}  // namespace client
