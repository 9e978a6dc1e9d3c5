/*
 * Pairs a front drawn from the unit's config with a back that also takes a card, and shows the
 * result either as a modal or inside a given node. In both cases a touch outside empties the
 * scene's popup node and then runs the guide step.
 */
#include "client/view/component/card/OrbitCard.h"

#include "client/config/AllConfig.h"
#include "client/model/Prompts.h"
#include "client/model/item/Card.h"
#include "client/view/component/card/CardBack.h"
#include "client/view/component/card/CardFront.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/card.pb.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHintY = 130;
constexpr float kCloseButtonY = 80;
constexpr Vec2 kPlaceInNode{0, 100};

}  // namespace

// Reads the id through the pointer, so the card must not be null here.
OrbitCard::OrbitCard(const CardPtr& card) : OrbitCard(card->getConfigId(), card) {}

OrbitCard::OrbitCard(int configId, CardPtr card) : FlipCard(kDefaultPriority) {
  setName("OrbitCard");
  const auto& unit = AllConfig::unit().at(configId);
  if (!card) card = std::make_shared<Card>(configId);
  const auto front = make<CardFront>();
  front->show(unit);
  front->showGlow(unit.card_rank() + 1);
  setSides(front, make<CardBack>(unit, *card));
}

void OrbitCard::show() {
  showModal({.card = screenSize().height / 2, .hint = kHintY, .closeButton = kCloseButtonY});
}

void OrbitCard::show(Node& parentNode) {
  // Brings the card's centre to (0, 100) in the node: a size of 600 x 800 gives (-300, -300).
  setPosition(kPlaceInNode - size().center());
  parentNode.addChild(this);
}

void OrbitCard::onTouchOutside() {
  runningScene().getPopupNode().removeAllChildren();
  prompts().runGuideStep();
}

}  // namespace client
