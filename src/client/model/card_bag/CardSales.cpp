/*
 * Turns a list of cards or equipment into one sale request of ids and shows the player how it
 * ended. Both kinds share one handler template and one list of ids, which is filled before
 * sending, so a sale of either kind replaces the ids of the one before.
 */
#include "client/model/card_bag/CardSales.h"

#include <map>

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "protocol/card_bag.pb.h"

namespace client {
namespace {

// Keyed by the state's name rather than its value, so that the two reply types, each with its own
// State, can share the table.
const std::map<std::string, std::string> kRefusals = {{"NoSuchCard", "no such card"},
                                                      {"HasEquipment", "cannot sale card with equip"},
                                                      {"IsActiveCard", "cannot sale battle card"},
                                                      {"CouldNotSell", "cannot sale"},
                                                      {"SellAgain", "sale card again"},
                                                      {"IsMineCard", "cannot sale mining card"}};

}  // namespace

CardSales::CardSales()
    : _sellCards(this, &CardSales::onSold<CardReply>),
      _sellEquipment(this, &CardSales::onSold<EquipmentReply>) {}

void CardSales::sellCards(const CardList& cards) {
  // Returning before the clear keeps the ids of the last sale that was sent.
  if (cards.empty()) return;
  proto::SellCardToSystem request;
  _sold.clear();
  for (const auto& card : cards) {
    request.add_card_id(card->getId());
    _sold.push_back(card->getId());
  }
  _sellCards.send(request);
}

void CardSales::sellEquipment(const EquipmentList& pieces) {
  if (pieces.empty()) return;
  proto::SellEquipmentToSystem request;
  _sold.clear();
  for (const auto& piece : pieces) {
    request.add_equipment_id(piece->getId());
    _sold.push_back(piece->getId());
  }
  _sellEquipment.send(request);
}

std::string CardSales::refusalText(const std::string& word) {
  const auto found = kRefusals.find(word);
  return _tr(found == kRefusals.end() ? "fail to sale" : found->second);
}

// The sync itself is applied by the request whatever it holds; only the floated gains need its common part.
template <class Reply>
void CardSales::onSold(const Reply& reply) {
  // A refusal does not empty the list of ids: it records what was sent, not what was sold.
  if (reply.state() != Reply::Ok) {
    return prompts().toast(refusalText(Reply::State_Name(reply.state())), Prompts::Place::Low);
  }
  if (reply.client_sync().has_common())
    prompts().floatGains(package().getGainedItemsExt(reply.client_sync()));
}

}  // namespace client
