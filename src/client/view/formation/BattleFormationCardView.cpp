/*
 * Builds one candidate tile: a card head with the marks of a layout laid over it. The constructor
 * fills in the name, the country badge and either the stars or, for the tower's slot, a health bar
 * and a mark for the fallen. It ends in setSelected, which swaps the badge for the selection mark.
 * The selection is kept on the card, so a tile built later for the same card takes it up again.
 */
#include "client/view/formation/BattleFormationCardView.h"

#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCard.h"
#include "client/view/component/card/CardHeadView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBarTrack = 3025002;
constexpr int kBar = 3025001;
constexpr float kStarOverlap = 9;

}  // namespace

BattleFormationCardView::BattleFormationCardView(CardPtr card, BattleIndex slot) : _card(std::move(card)) {
  auto* head = add<CardHeadView>(_card);
  head->setLvFadeEnabled(false);
  setSize(head->getContentSize());
  setAnchor(anchor::kCenter);
  head->setPosition(localBounds().center());

  Layout* marks = addChild(Layouts::Instance().load("BattleFormationCardView.ccbi"));
  marks->setPosition(head->position());
  marks->get<Label>("name").setText(_card->getName());
  _selectedMark = &marks->get<Node>("selected");
  auto& badge = marks->get<Sprite>("country");
  badge.setFrame("#battle_formation_country_" + std::to_string(_card->getCountry()) + ".png");
  _countryBadge = &badge;

  if (slot == proto::BATTLE_INDEX_BABLE) {
    marks->get<Sprite>("hpTrack").setFrame(_resFrame(kBarTrack));
    auto& bar = marks->get<Sprite>("hp");
    bar.setFrame(_resFrame(kBar));
    // The factor 1.0f keeps the division from dropping the fraction, and a share below zero is
    // held at zero, since a negative scale would mirror the bar.
    bar.setScaleX(
        std::max(0.0f, 1.0f * _card->getCardHpperByHpType(Card::CardHpTypeBable) / BattleCard::kWholeShare));
    marks->get<Node>("dead").setVisible(!_card->getBableIsAlive());
  } else {
    showStars(marks->get<Node>("stars"));
  }
  setSelected(_card->tempSelected);
}

void BattleFormationCardView::showStars(Node& row) const {
  const int count = _card->getMaxGrade();
  for (int i = 0; i < count; ++i) {
    const char* frame =
        i < _card->getGrade() ? "#battle_formation_star.png" : "#battle_formation_star_gray.png";
    // The falling z-order lays each star over the one to its right where they overlap.
    Sprite* star = row.addChild(make<Sprite>(frame), count - i);
    // Centres the row: three stars 29 wide step by 20 and stand at -20, 0 and 20.
    star->setPositionX((star->size().width - kStarOverlap) * (i - (count - 1) / 2.0f));
  }
}

void BattleFormationCardView::setSelected(bool isSelected) {
  _card->tempSelected = isSelected;
  _selectedMark->setVisible(isSelected);
  _countryBadge->setVisible(!isSelected);
}

}  // namespace client
