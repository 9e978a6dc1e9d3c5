/*
 * Fills a scroll view with a grid of general heads and reports the one tapped. The constructor
 * picks and sorts the cards once and places a head for each, so cards gained later do not appear
 * in an open picker. onTouchEnded tells a tap from a drag, marks the head and emits its card
 * through picked.
 */
#include "client/view/home/AvatarPicker.h"

#include <algorithm>
#include <cmath>

#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/CardHeadView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kColumns = 4;
constexpr int kLowestTopGrade = 4;
constexpr float kHeadScale = 0.8f;
constexpr float kPortraitScale = 1.2f;
constexpr float kTapDistance = 10;
constexpr Size kCell{100, 100};

std::vector<Illustrated::General> candidates() {
  const Illustrated* book = player().getIllustratedInstance();
  // Without a collection book the picker stays empty.
  if (!book) return {};
  auto generals = book->getCollectionCardsOwend();
  std::erase_if(generals, [](const auto& card) {
    return card->getMaxGrade() < kLowestTopGrade || card->getIsExpCard();
  });
  // The grade is negated to put high grades first while ids still rise: grade 5 with id 30 comes
  // before grade 4 with id 10.
  std::ranges::sort(generals, {},
                    [](const auto& card) { return std::pair(-card->getMaxGrade(), card->getConfigId()); });
  return generals;
}

std::shared_ptr<CardHeadView> headOf(CardPtr card) {
  auto head = make<CardHeadView>(std::move(card));
  head->hideCardDetails();
  head->setLvVisible(false);
  head->setIsHideBoard(true);
  head->getPortraitNode().setScale(kPortraitScale);
  head->setAnchor({0, 0});
  head->setScale(kHeadScale);
  head->setPosition(kCell.center());
  return head;
}

}  // namespace

AvatarPicker::AvatarPicker(Size size, int touchPriority) : ScrollView(size) {
  setTouchPriority(touchPriority);
  const auto generals = candidates();
  const int count = static_cast<int>(generals.size());
  // An empty row lies below the last.
  const int topRow = std::max(1, (count + kColumns - 1) / kColumns);
  // Rows are filled from the top, with y growing upwards. Nine heads need three rows: index 0 lies
  // at y 300, index 8 at y 100, and the container is 400 high with its lowest 100 empty.
  for (int index = 0; index < count; ++index) {
    Node* cell = container().add(kCell);
    cell->setName("avatarCell");
    cell->setPosition(kCell.width * (index % kColumns), kCell.height * (topRow - index / kColumns));
    _heads.push_back(cell->addChild(headOf(generals[index])));
  }
  setContainerSize({kCell.width * kColumns, kCell.height * (topRow + 1)});
}

void AvatarPicker::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  const Vec2 moved = touch.location - touch.start;
  // A move of 10 or more along either axis counts as a scroll: (9, 9) still picks, (10, 0) does
  // not.
  if (std::abs(moved.x) >= kTapDistance || std::abs(moved.y) >= kTapDistance) return;
  // Tests the whole cell, the head's parent, not the scaled head inside it.
  const auto hit =
      std::ranges::find_if(_heads, [&](const Node* head) { return isHit(*head->parent(), touch.location); });
  if (hit == _heads.end()) return;
  // Marks the tapped head and clears the others before listeners hear of the choice.
  for (CardHeadView* head : _heads) head->setSelected(head == *hit);
  picked.emit((*hit)->getCard());
}

}  // namespace client
