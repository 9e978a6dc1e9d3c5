/*
 * Wraps one CardFront in a node of the same size and passes requests for its label and stars on to
 * it. A config id is resolved to its row, which the front draws, and then the country is adjusted
 * if the row's value has no mark.
 */
#include "client/view/component/card/CardHeadLargeView.h"

#include "client/config/AllConfig.h"
#include "client/model/item/Card.h"
#include "client/view/component/card/CardFront.h"
#include "config/card.pb.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

// The last country, which takes in everyone who serves none of the three kingdoms.
constexpr int kUnaligned = 4;

}  // namespace

CardHeadLargeView::CardHeadLargeView(CardPtr card) : _card(std::move(card)), _cardLayer(add<CardFront>()) {
  setName("CardHeadLargeView");
  setSize(_cardLayer->size());
  if (_card) setCard(_card->getConfigId());
}

void CardHeadLargeView::setCard(int configId) {
  if (configId == 0) return;
  const auto& unit = AllConfig::unit().at(configId);
  _cardLayer->show(unit);
  // Has to follow show, which sets the country from the row and would leave no mark visible for 0
  // or 5.
  if (unit.country1() < 1 || unit.country1() > kUnaligned) _cardLayer->showCountry(kUnaligned);
}

Node& CardHeadLargeView::getSubRankLabel() const { return _cardLayer->getSubRankLabel(); }

Node* CardHeadLargeView::getStarObj(int slot) const { return _cardLayer->getStar(slot); }

Node& CardHeadLargeView::getCardLayer() const { return *_cardLayer; }

}  // namespace client
