/*
 * Puts equipment on cards and takes it off. A request either names one piece to dress or undress,
 * or asks for the empty slots of several cards to be filled with the best free pieces. Pieces are
 * looked up in the player's own inventory, which also makes the change.
 */
#include "standin/equipment/Dressing.h"

#include <tuple>

#include "config/equipment.pb.h"

namespace standin {
namespace {

using Reply = proto::ChangeCardEquipmentResultS2C;
using Slot = Inventory::Slot;

// Any slot other than weapon and armor reads the adornment.
int wornIn(const proto::Card& card, Slot slot) {
  return slot == Slot::Weapon ? card.weapon() : slot == Slot::Armor ? card.armor() : card.adornment();
}

// Higher grade first, then quality, then level.
auto worth(const proto::Equipment& piece) {
  const auto& row = AllConfig::equipment().at(piece.config_id());
  // Tuples compare from the left, so grade 3 at level 1 beats grade 2 at level 60.
  return std::tuple(row.equip_rank(), row.quality(), piece.level());
}

proto::Equipment* bestFreePiece(Player& player, Slot slot) {
  proto::Equipment* best = nullptr;
  for (auto& piece : *player.state().mutable_equipment()->mutable_equipment()) {
    // A card id of 0 marks a piece that nobody wears; worn ones are not taken from other cards.
    if (piece.card_id() != 0 || Slot{AllConfig::equipment().at(piece.config_id()).equip_type()} != slot)
      continue;
    // The comparison is strict, so among equals the first in the list wins.
    if (!best || worth(piece) > worth(*best)) best = &piece;
  }
  return best;
}

Reply::Error dressAll(Player& player, const google::protobuf::RepeatedField<int32_t>& cardIds) {
  // The ids are checked before any piece moves, so one unknown card refuses the request with
  // nobody dressed.
  for (const int id : cardIds) {
    if (!player.inventory().findCard(id)) return Reply::NOT_FOUND_CARD;
  }
  for (const int id : cardIds) {
    for (const Slot slot : {Slot::Weapon, Slot::Armor, Slot::Accessory}) {
      proto::Card& card = *player.inventory().findCard(id);
      // A filled slot is left alone even if a better piece is free. Cards are served in the
      // request's order, so earlier ones get the better pieces.
      if (player.inventory().findEquipment(wornIn(card, slot))) continue;
      // Without a free piece the slot stays empty, and the request still succeeds.
      if (auto* piece = bestFreePiece(player, slot)) player.inventory().equip(card, *piece);
    }
  }
  return Reply::NO_ERROR_CODE;
}

}  // namespace

Dressing::Dressing(Game& game) : Feature(game) { handle(&Dressing::change); }

void Dressing::change(Request& request, const proto::ChangeCardEquipmentC2S& message) {
  Player& player = request.player;
  const bool dresses = message.action() == proto::ChangeCardEquipmentC2S::Dress;
  if (!dresses && message.action() != proto::ChangeCardEquipmentC2S::UnDress)
    return request.replyWith<Reply>(Reply::UNKNOWN);
  // Dressing with equipment id 0 names no piece and means filling the empty slots.
  if (dresses && message.equipment_id() == 0)
    return request.replyWith<Reply>(dressAll(player, message.card_id()));

  proto::Equipment* piece = player.inventory().findEquipment(message.equipment_id());
  if (!piece) return request.replyWith<Reply>(Reply::NOT_FOUND_EQUIPMENT);
  if (!dresses) {
    // Undressing needs the piece alone; the card ids in the message are not read.
    player.inventory().unequip(*piece);
    return request.replyWith<Reply>(Reply::NO_ERROR_CODE);
  }
  // A single piece goes to exactly one card, so none or several are answered as a card not found.
  proto::Card* card = message.card_id_size() == 1 ? player.inventory().findCard(message.card_id(0)) : nullptr;
  if (!card) return request.replyWith<Reply>(Reply::NOT_FOUND_CARD);
  // Refused only when this same card wears it; a piece worn by another card goes on to `equip`.
  if (piece->card_id() == card->id()) return request.replyWith<Reply>(Reply::CARD_IS_DRESS_EQUIPMENT);
  player.inventory().equip(*card, *piece);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
