/*
 * Builds both faces of an equipment card from its config row and lets the base card turn them. The
 * front gets the art, frame and stars, the back the texts and, if a piece was given, its
 * attributes. All of it is filled in during construction and the piece is not kept, so later
 * changes to the piece don't reach the card. After that, show only has to place it on the screen.
 */
#include "client/view/component/card/EquipOrbitCard.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/card/CardArt.h"
#include "config/equipment.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace client {
using namespace engine;
namespace {

constexpr float kCardHeightShare = 15.0 / 24;
constexpr float kHintY = 200;
constexpr float kCloseButtonY = 140;
constexpr float kLongestSquaredDrag = 200;

constexpr float kFullStarRowX = 16;
constexpr float kHalfStarStep = 18;
constexpr float kGapAfterName = 30;
constexpr int kFurtherAttributes = 4;

void showAttributes(const Layout& back, const Equipment& piece) {
  int place = 0;
  for (const AttributeEntry& entry : piece.getSkillAttrExt()) {
    const bool isBase = entry.genType == AttributeEntry::Origin::Base;
    // Base entries have nodes of their own and take no place. Further ones are numbered from 1 in
    // list order, and after the fourth the loop goes on, since a base entry may still follow.
    if (!isBase && ++place > kFurtherAttributes) continue;
    card_art::replace(back.get<Sprite>(isBase ? "baseAttrIcon" : fmt::format("attr{}Icon", place)),
                      entry.attrIconId);
    back.get<TextNode>(isBase ? "baseAttrName" : fmt::format("attr{}Name", place)).setText(entry.name);
    back.get<TextNode>(isBase ? "lableBaseNum" : fmt::format("desc{}", place)).setText(entry.data);
  }
}

}  // namespace

EquipOrbitCard::EquipOrbitCard(const Equipment& piece, int priority)
    : EquipOrbitCard(piece.getConfigId(), &piece, priority) {}

EquipOrbitCard::EquipOrbitCard(int configId, const Equipment* piece, int priority) : FlipCard(priority) {
  setName("EquipOrbitCard");
  setSides(makeFront(configId), makeBack(configId, piece));
}

void EquipOrbitCard::show() {
  showModal({.card = screenSize().height * kCardHeightShare, .hint = kHintY, .closeButton = kCloseButtonY});
}

NodePtr EquipOrbitCard::makeFront(int configId) {
  const auto& row = AllConfig::equipment().at(configId);
  // The config counts ranks from 0, while the stars and the art offsets count from 1.
  const int rank = row.equip_rank() + 1;
  const auto front = engine::Layouts::Instance().load("EquipOrbitCard.ccbi");
  for (int slot = 1; slot <= kTopGrade; ++slot) {
    auto& socket = front->get<Sprite>(fmt::format("starBg{}", slot));
    card_art::replace(socket, card_art::kEmptyStar + rank);
    socket.setVisible(slot <= rank);
    front->get(fmt::format("star{}", slot)).setVisible(slot <= rank);
  }
  // Each star short of the top grade moves the row by half a star's step, which keeps the visible
  // ones centred: two short gives 16 + 2 * 18 = 52.
  front->get("starNode").setPositionX(kFullStarRowX + kHalfStarStep * (kTopGrade - rank));
  card_art::replace(front->get<Sprite>("equipBg"), card_art::kFrame + rank);
  card_art::replace(front->get<Sprite>("equipBottomBgIcon"), card_art::kBottomPlate + rank);
  card_art::replace(front->get<Sprite>("equipIcon"), row.equip_pic());
  front->get<TextNode>("equipName").setText(row.card_name());
  return front;
}

NodePtr EquipOrbitCard::makeBack(int configId, const Equipment* piece) {
  const auto& row = AllConfig::equipment().at(configId);
  const int rank = row.equip_rank() + 1;
  const auto back = engine::Layouts::Instance().load("EquipOrbitBackCard.ccbi");
  auto& name = back->get<TextNode>("equipNameTTF");
  name.setText(row.card_name());
  if (piece) showAttributes(*back, *piece);
  for (int slot = 1; slot <= kTopGrade; ++slot)
    back->get(fmt::format("backStar{}", slot)).setVisible(slot <= rank);
  // Measured after setText, as the stars start 30 past the right edge of this very name.
  back->get("backStarNode").setPositionX(name.boundingBox().maxX() + kGapAfterName);
  card_art::replace(back->get<Sprite>("frameBackBg"), card_art::kBackFrame + rank);
  back->get<TextNode>("equipInfo").setText(row.description());
  back->get<TextNode>("equipSpecialtyInfo").setText(row.relate_unit());
  back->get<TextNode>("cardRewardLabel").setText(row.ralate_stage());
  return back;
}

bool EquipOrbitCard::turnsOver(const Touch& touch) const {
  const Vec2 drag = touch.location - touch.start;
  // The limit is a squared length too: a drag of (10, 9) gives 181 and still turns the card, one
  // of (10, 10) gives 200 and doesn't.
  return drag.x * drag.x + drag.y * drag.y < kLongestSquaredDrag;
}

}  // namespace client
