/*
 * Puts a head above a name label and then adapts the head to how well the card is known. Size and
 * places are set first, for every card. An owned one stops there, a met one gets a fainter
 * portrait, and the rest, a null card included, become the question mark.
 */
#include "client/view/component/card/CollectionCardView.h"

#include "client/config/AllConfig.h"
#include "client/model/collection/CollectionCard.h"
#include "client/view/component/card/CardHeadView.h"
#include "config/card.pb.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kUnknownScale = 0.8f;
constexpr Color kNameColour{92, 52, 20};

// A null card, or an id without a row, gives an empty name.
std::string nameOf(const CollectionCard* card) {
  const auto* unit = card ? AllConfig::unit().find(card->getConfigId()) : nullptr;
  return unit ? unit->unit_name() : std::string();
}

}  // namespace

CollectionCardView::CollectionCardView(std::shared_ptr<CollectionCard> card) : _card(std::move(card)) {
  _head = add<CardHeadView>(_card);
  _head->setLvVisible(false);
  _name = add<Label>(nameOf(_card.get()), kNameHeight, kNameColour);
  const Size head = _head->size();
  setSize({head.width, head.height + kNameHeight});
  _head->setAnchor({0.5f, 0.5f});
  _head->setPosition({head.width / 2, kNameHeight + head.height / 2});
  _name->setPosition({head.width / 2, kNameHeight / 2});

  const auto state = _card ? _card->getState() : proto::CardPicture::NotMeeted;
  if (state == proto::CardPicture::HasOwned) return;
  if (state == proto::CardPicture::HasMeeted) {
    _head->getPortraitNode().setOpacity(kMetOpacity);
    return;
  }
  _head->setThumbnailTextureName("playstates-image-wenhao.png");
  _head->getPortraitNode().setScale(kUnknownScale);
  // Takes the level away as well, because setLvVisible(false) was called above.
  _head->hideCardDetails();
}

}  // namespace client
