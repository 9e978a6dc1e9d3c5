/*
 * Assembles a card cell from a head with a name strip below it, then alters the portrait by the
 * card's state. The state is read once, in the constructor, so a later change needs a new cell.
 */
#include "client/view/collection/CollectionCardView.h"

#include "client/model/collection/CollectionCard.h"
#include "client/view/component/card/CardHeadView.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kNameHeight = 24;
constexpr float kNameFont = 24;
constexpr float kQuestionScale = 0.8f;
constexpr Color kParchmentName{92, 52, 20};
constexpr char kQuestionMark[] = "#gallery-imgage-wenhao.png";

}  // namespace

CollectionCardView::CollectionCardView(std::shared_ptr<CollectionCard> card, bool onParchment)
    : _card(std::move(card)) {
  auto* head = _head = add<CardHeadView>();
  head->setLvVisible(false);
  head->setCard(_card);
  // The head's parts are centred on its origin.
  head->setPosition(head->getWidth() / 2, kNameHeight + head->getHeight() / 2);
  // The name strip adds 24 below the head, which was raised by the same amount.
  setSize({head->getWidth(), head->getHeight() + kNameHeight});
  // CardIllustratedView places its cells by their centres.
  setAnchor({0.5f, 0.5f});

  _name = add<Label>(_card->getName(), kNameFont, onParchment ? kParchmentName : colors::kWhite);
  if (!onParchment) _name->setOutline(colors::kBlack, 2);
  _name->setPosition(size().width / 2, kNameHeight / 2);

  Node& portrait = head->getPortraitNode();
  switch (_card->getState()) {
    case CollectionCard::State::CardPicture_State_HasOwned: break;
    case CollectionCard::State::CardPicture_State_HasMeeted:
      // The picture hangs below the portrait node, so the opacity has to cascade to reach it.
      portrait.setCascadeOpacity(true);
      portrait.setOpacity(kMetOpacity);
      break;
    // States other than owned and met are all drawn as unknown.
    default: {
      head->hideCardDetails();
      portrait.removeAllChildren();
      // The question mark is a child of the portrait and shows only while the portrait does.
      portrait.setVisible(true);
      auto* question = portrait.add<Sprite>(kQuestionMark);
      question->setScale(kQuestionScale);
    }
  }
}

}  // namespace client
