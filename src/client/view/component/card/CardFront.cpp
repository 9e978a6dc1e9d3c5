/*
 * Draws the front of a card into one loaded layout, which the constructor binds to the fields, so
 * that show can be called again for another unit. The row's rank starts at 0; show adds 1 and uses
 * the result as an offset into the shared pictures. Country and sub-rank can also be set alone,
 * after show, to override that part. Stars are rebuilt on each show, while the glow is drawn only
 * on request.
 */
#include "client/view/component/card/CardFront.h"

#include <algorithm>

#include "client/manager/ResManager.h"
#include "client/view/component/card/CardArt.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr int kLitStar = 3022006;
constexpr float kStarStep = 40;
constexpr int kPurpleGlow = 5020173;
constexpr int kGoldenGlow = 5020175;
constexpr Vec2 kGlowShift{0, -53};
constexpr int kFirstRankWithSubRanks = 3;
constexpr char kBlueFont[] = "img/client/widget/words/change_number/change_number_blue.fnt";
constexpr char kPurpleFont[] = "img/client/widget/words/change_number/change_number_purple.fnt";

}  // namespace

CardFront::CardFront() {
  engine::LayoutBinding binding(*this);
  binding.outlet("cardAvatarBg", _cardAvatarBg)
      .outlet("cardAvatar", _cardAvatar)
      .outlet("cardBottomBg", _cardBottomBg)
      .outlet("jobBg", _jobBg)
      .outlet("cardName", _cardName)
      .outlet("label_subRank", _subRank)
      .outlet("starRow", _starRow)
      .outlet("weiGuo", _countries[0])
      .outlet("shuGuo", _countries[1])
      .outlet("wuGuo", _countries[2])
      .outlet("qunGuo", _countries[3]);
  _jobs.registerWith(binding);
  setSize(addChild(engine::Layouts::Instance().load("CardFront.ccbi", binding.requireEveryOutlet()))->size());
  setAnchor(anchor::kCenter);
}

void CardFront::show(const cfg::UnitConfig& unit) {
  const int rank = unit.card_rank() + 1;
  // Capped at kTopGrade because _stars has just that many places.
  showStars(rank, std::min(unit.card_max_rank() + 1, kTopGrade));
  card_art::replace(*_cardAvatarBg, card_art::kFrame + rank);
  card_art::replace(*_cardBottomBg, card_art::kBottomPlate + rank);
  card_art::replace(*_jobBg, card_art::kJobPlate + rank);
  card_art::replace(*_cardAvatar, unit.unit_pic());
  _cardName->setText(unit.unit_cardname());
  _jobs.show(unit.unit_type());
  showCountry(unit.country1());
  showSubRank(unit);
}

// Country 2 shows only the mark at index 1. A value outside 1 to 4 hides all four.
void CardFront::showCountry(int country) {
  for (int shown = 1; Node * mark : _countries) mark->setVisible(shown++ == country);
}

void CardFront::showSubRank(const cfg::UnitConfig& unit) {
  const int rank = unit.card_rank() + 1;
  // Clears the label instead of just returning, since it may still hold the sub-rank of the unit
  // shown before.
  if (rank < kFirstRankWithSubRanks || unit.card_improve() <= 0) return _subRank->setText("");
  _subRank->setFont(rank == kFirstRankWithSubRanks ? kBlueFont : kPurpleFont);
  _subRank->setText("+" + std::to_string(unit.card_improve()));
}

// Expects a rank that starts at 1, unlike card_rank in the row.
void CardFront::showGlow(int rank) {
  if (rank < kTopGrade - 1) return;
  _res(rank == kTopGrade ? kGoldenGlow : kPurpleGlow)
      .loopIn(*_cardAvatar, _cardAvatar->size().center() + kGlowShift, -1);
}

// Slot 1 reads index 0, and the bounds are tested before the array is touched.
Node* CardFront::getStar(int slot) const {
  return slot >= 1 && slot <= kTopGrade ? _stars[slot - 1].get() : nullptr;
}

void CardFront::showStars(int rank, int maxRank) {
  _starRow->removeAllChildren();
  // Empties the slots that the new card may lack, so getStar does not find a star of the previous
  // one there.
  _stars = {};
  for (int slot = 0; slot < maxRank; ++slot) {
    // Centres the row on its node: with a maxRank of 5 the stars stand at -80, -40, 0, 40 and 80.
    const Vec2 place{(slot - (maxRank - 1) / 2.0) * kStarStep, 0};
    const bool isLit = slot < rank;
    if (!isLit) _res(card_art::kEmptyStar + rank).showIn(*_starRow, place);
    // Made for unlit slots too, but hidden, so that a caller of getStar can reveal it over the
    // empty star.
    Node* star = _starRow->add<Sprite>(_resFrame(kLitStar));
    star->setPosition(place);
    star->setVisible(isLit);
    _stars[slot] = star;
  }
}

}  // namespace client
