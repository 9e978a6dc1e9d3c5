#include "standin/card_bag/Sales.h"

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "schema/SalePrices.h"

namespace standin {
namespace {

using CardReply = proto::SellCardToSystemResult;
using EquipmentReply = proto::SellEquipmentToSystemResult;

// The first reason to refuse the whole sale, or Ok with the coins it pays.
CardReply::State checkCards(Player& player, const google::protobuf::RepeatedField<int32_t>& ids,
                            int64_t& price) {
  std::set<int> seen;
  for (const int id : ids) {
    const proto::Card* card = player.inventory().findCard(id);
    if (!card) return CardReply::NoSuchCard;
    if (!seen.insert(id).second) return CardReply::SellAgain;
    if (card->is_active()) return CardReply::IsActiveCard;
    if (card->state() != proto::Card::MINE_NONE) return CardReply::IsMineCard;
    if (card->weapon() > 0 || card->armor() > 0 || card->adornment() > 0) return CardReply::HasEquipment;
    if (!AllConfig::unit().find(card->config_id())) return CardReply::CouldNotSell;
    price += schema::cardSalePrice(card->config_id());
  }
  return ids.empty() ? CardReply::CouldNotSell : CardReply::Ok;
}

EquipmentReply::State checkEquipment(Player& player, const google::protobuf::RepeatedField<int32_t>& ids,
                                     int64_t& price) {
  std::set<int> seen;
  for (const int id : ids) {
    const proto::Equipment* piece = player.inventory().findEquipment(id);
    if (!piece) return EquipmentReply::NoSuchCard;
    if (!seen.insert(id).second) return EquipmentReply::SellAgain;
    if (player.inventory().findCard(piece->card_id())) return EquipmentReply::CouldNotSell;
    price += AllConfig::equipment().at(piece->config_id()).sell_price();
  }
  return ids.empty() ? EquipmentReply::CouldNotSell : EquipmentReply::Ok;
}

}  // namespace

Sales::Sales(Game& game) : Feature(game) {
  handle(&Sales::sellCards);
  handle(&Sales::sellEquipment);
}

void Sales::sellCards(Request& request, const proto::SellCardToSystem& message) {
  Player& player = request.player;
  int64_t price = 0;
  const auto state = checkCards(player, message.card_id(), price);
  if (state != CardReply::Ok) return request.replyWith<CardReply>(state);
  for (const int id : message.card_id()) player.inventory().removeCard(id);
  player.treasury().grant(Reward::coins(price));
  request.replyWith<CardReply>(CardReply::Ok);
}

void Sales::sellEquipment(Request& request, const proto::SellEquipmentToSystem& message) {
  Player& player = request.player;
  int64_t price = 0;
  const auto state = checkEquipment(player, message.equipment_id(), price);
  if (state != EquipmentReply::Ok) return request.replyWith<EquipmentReply>(state);
  for (const int id : message.equipment_id()) player.inventory().removeEquipment(id);
  player.treasury().grant(Reward::coins(price));
  request.replyWith<EquipmentReply>(EquipmentReply::Ok);
}

}  // namespace standin
