/*
 * Supplies the card side of the shared refine page: kCards holds its texts, timeline and help, and
 * the overrides give the count, names, figures and slot drawing. The chosen cards stay in the
 * model, so every change is written back with setRefinedCards before the slots are updated. While
 * the melting timeline runs, its callbacks empty the slots in turn through _cursor.
 */
#include "client/view/soul/CardSoulRefineCardView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/common/Strings.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/item/Card.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStoveFire = 5020207;
constexpr float kFaceWidth = 135;

// The lower three help bubbles are moved apart so that each stays whole on the screen.
const CardSoulRefineCardView::Kind kCards = {.meltsChips = false,
                                             .soulOutlet = "label_gainSoul",
                                             .timeline = "anim_cardRefine",
                                             .noneChosen = "please select card",
                                             .question = Strings::SOUL_BE_SURE_TO_REFINE_CARD,
                                             .helpBox = 1049,
                                             .helpBubbles = {{{1050, ArrowDir::LeftLeftDown, {}},
                                                              {1051, ArrowDir::LeftDown, {0, 85}},
                                                              {1052, ArrowDir::RightDown, {110, 20}},
                                                              {1053, ArrowDir::LeftDown, {-100, 20}}}}};

}  // namespace

CardSoulRefineCardView::CardSoulRefineCardView(Size size)
    : CardSoulRefinePage("CardSoulRefineCardView", size, kCards) {
  LayoutBinding binding(*this, "CardSoulRefineCardViewCCB");
  binding.outlet("sprite_stove", _stove)
      .on("animFinishCallback", this, &CardSoulRefineCardView::animFinishCallback)
      .on("allAnimEnd", this, &CardSoulRefineCardView::endMelt);
  // Loaded only after this class has added its own outlet and callbacks to the binding.
  loadLayout(binding, "CardSoulRefineCardView.ccbi");
}

void CardSoulRefineCardView::onEnter() {
  // Entering again would otherwise light a second fire over the first.
  _stove->removeAllChildren();
  _res(kStoveFire).loopIn(*_stove, {_stove->size().width / 2, _stove->size().height * 0.45f}, 1);
  CardSoulRefinePage::onEnter();
}

int CardSoulRefineCardView::refinedCount() const {
  return static_cast<int>(cardSoul().getRefinedCards().size());
}

std::string CardSoulRefineCardView::meltedNames() const {
  const auto& cards = cardSoul().getRefinedCards();
  std::string names;
  for (size_t index = 0; index < std::min<size_t>(cards.size(), kSlots); ++index) {
    // The separator goes between names only: two cards give one, a single card none.
    if (index > 0) names += "、";
    names += _tr("card_soul_melted_%{name}_%{grade}",
                 {{"name", cards[index]->getName()}, {"grade", cards[index]->getMaxGrade()}});
  }
  return names;
}

SoulFigures CardSoulRefineCardView::figures() const {
  return SoulFigures::ofCards(cardSoul().getRefinedCards(), kSlots);
}

int CardSoulRefineCardView::drawSlot(Node& place, int slot) {
  // Slots count from 1 and the index is not checked, so slot must lie between 1 and
  // refinedCount().
  const Card& card = *cardSoul().getRefinedCards()[slot - 1];
  auto* face = place.add<MiddleCardHeadView>();
  face->setCard(card);
  face->drawAvatarBg(card.getMaxGrade());
  // Brings the face to 135 wide: one of 270 gets scale 0.5. The lower bound of 1 avoids dividing
  // by zero when the face has no width.
  const float scale = kFaceWidth / std::max(1.0f, face->getContentSize().width);
  // The face is drawn about its origin.
  face->setScale(scale);
  face->setPosition(place.size().width / 2, place.size().height / 2);
  // The content size leaves out the scale, so it is applied by hand. In a place 150 wide, a face
  // shown 135 wide ends at 142.5, and the button sits 8 inside that, at 134.5.
  const Size shownSize{face->getContentSize().width * scale, face->getContentSize().height * scale};
  addRemoveButton(
      place, fmt::format("soul_remove_card{}", slot),
      {(place.size().width + shownSize.width) / 2 - 8, (place.size().height + shownSize.height) / 2 - 8})
      .tapped.connect(this, [this, id = card.getId(), slot](Button&) { remvoveCard(id, slot); });
  return card.getId();
}

// Finds the card by id because places shift: once the first of three is gone, the second card
// stands first. The slot passed in is not used.
void CardSoulRefineCardView::remvoveCard(int cardId, int) {
  CardList cards = cardSoul().getRefinedCards();
  const auto found =
      std::ranges::find_if(cards, [cardId](const CardPtr& card) { return card->getId() == cardId; });
  // A second tap on a card already removed ends here.
  if (found == cards.end()) return;
  const int before = static_cast<int>(cards.size());
  (*found)->isSelected = false;
  // The card's flag is cleared before this, since erase makes the iterator invalid. The list is a
  // copy, so the model changes only with the setter below.
  cards.erase(found);
  cardSoul().setRefinedCards(cards);
  removed(cardId, before);
}

void CardSoulRefineCardView::addCardCallback() {
  if (auto* host = getDelegate()) host->disPlayCardListForRefine();
}

void CardSoulRefineCardView::patchAddCallback() {
  CardList candidates = CardSoul::getCardsForRefinedList();
  // With no candidates the present selection stays; otherwise the automatic choice replaces it.
  if (candidates.empty()) return prompts().toast(_tr(Strings::SOUL_NO_CARDS_FOR_REFINED));
  cardSoul().setRefinedCards(SoulFigures::autoAddCards(std::move(candidates), kSlots));
  showSlots();
}

void CardSoulRefineCardView::sendRefine() { cardSoul().refineCards(); }

void CardSoulRefineCardView::playRefineAnim() {
  // Set before the timeline starts, because its callbacks move it on; left over from an earlier
  // run, it would stand past the last slot and nothing would be emptied.
  _cursor = 1;
  CardSoulRefinePage::playRefineAnim();
}

// The timeline burns the slots one by one.
void CardSoulRefineCardView::animFinishCallback() {
  // Callbacks beyond the last slot are ignored.
  if (_cursor > kSlots) return;
  emptySlot(_cursor);
  ++_cursor;
}

}  // namespace client
