#pragma once

#include <string>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/ItemLists.h"
#include "schema/Messages.h"

namespace client {

// Sells idle cards and unworn equipment of the card bag back to the game. A sale that went through floats
// its gains one below the other; a refusal toasts its reason and changes nothing.
class CardSales : public base::Service<CardSales>, public base::Owner {
public:
  using CardReply = proto::SellCardToSystemResult;
  using EquipmentReply = proto::SellEquipmentToSystemResult;

  CardSales();

  // Nothing is sent for an empty list.
  void sellCards(const CardList& cards);
  void sellEquipment(const EquipmentList& pieces);

  // The ids in the last sale of that kind, in the order sent.
  const std::vector<int>& lastSold() const { return _sold; }
  // The player's text for a refusal.
  static std::string refusalText(const std::string& word);

  base::Signal<const CardReply&>& cardsSold() { return _sellCards.replied(); }
  base::Signal<const EquipmentReply&>& equipmentSold() { return _sellEquipment.replied(); }

private:
  template <class Reply>
  void onSold(const Reply& reply);

  std::vector<int> _sold;
  Request<CardReply> _sellCards;
  Request<EquipmentReply> _sellEquipment;
};

inline CardSales& cardSales() { return CardSales::Instance(); }

}  // namespace client
