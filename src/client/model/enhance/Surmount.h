#pragma once

#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/ItemLists.h"
#include "schema/Messages.h"

namespace client {

// Raises a card to the grade that its recipe names. A refusal is toasted here, so that it is told even when
// the popup that asked has gone.
class Surmount : public base::Service<Surmount>, public base::Owner {
public:
  using Reply = proto::CardTurnbackResult;

  Surmount();

  // `consumedIds` holds one spare card for each card material of the recipe.
  void reqSurmount(const Card& card, const std::vector<int>& consumedIds);
  // The card's grade when the last success arrived, before its sync was applied.
  int getGradeBefore() const { return _gradeBefore; }

  base::Signal<const Reply&>& surmounted() { return _turnback.replied(); }

private:
  void onTurnedBack(const Reply& reply);

  Request<Reply> _turnback;
  int _cardId = 0;
  int _gradeBefore = 0;
};

inline Surmount& surmount() { return Surmount::Instance(); }

}  // namespace client
