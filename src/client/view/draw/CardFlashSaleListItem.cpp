/*
 * Builds one row of the weekly preview from a drop record: a strip of cards that scrolls sideways,
 * where a tap on a card opens it large. The cards are laid out once in the constructor, while the
 * day's picture waits for setIndex, which the owner of the row calls afterwards.
 */
#include "client/view/draw/CardFlashSaleListItem.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/model/collection/CollectionCard.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

// The same value as CardFlashSalePreview gives its tabs and its list, in which these rows lie.
constexpr int kPriority = -256;
constexpr float kStarCell = 150, kCell = 110;
constexpr float kCellScale = 0.8f;
constexpr int kDaysPerWeek = 7;

}  // namespace

CardFlashSaleListItem::CardFlashSaleListItem(int dropId) : BaseView("CardFlashSaleListItem") {
  LayoutBinding binding(*this);
  binding.outlet("weekDay", _weekDayIcon).outlet("cards", _cards);
  auto layout = Layouts::Instance().load("CardFlashSaleListItem.ccbi", binding.requireEveryOutlet());
  setSize(layout->size());
  addChild(layout);
  _cards->setTouchPriority(kPriority);
  buildCardList(dropId);
}

void CardFlashSaleListItem::setIndex(int index) {
  _index = index;
  // The picture wraps around the week while _index keeps the number as given: 8 shows day 1 and
  // getIndex still returns 8.
  _weekDayIcon->setFrame(SpriteFrame(fmt::format("#draw_week_{}.png", index % kDaysPerWeek)));
}

void CardFlashSaleListItem::buildCardList(int dropId) {
  const auto* drop = AllConfig::drop().find(dropId);
  if (!drop) return;
  float x = 0;
  const float height = _cards->size().height;
  for (const auto& entry : drop->drop_data()) {
    // The second value of an entry is the unit id. Entries too short to have one, or naming no
    // known unit, are skipped before x moves, so they leave no gap.
    if (entry.array_size() < 2 || !AllConfig::unit().find(entry.array(1))) continue;
    const int unitId = entry.array(1);
    // x is 0 until a card has been placed, so the wide cell goes to the first card shown, even if
    // entries before it were skipped. The centres then fall at 75, 205, 315 and so on.
    const float width = x == 0 ? kStarCell : kCell;
    auto card = std::make_shared<CollectionCard>(unitId);
    card->setState(proto::CardPicture::HasOwned);
    auto* cell = _cards->container().add<CollectionCardView>(card, true);
    cell->setScale(kCellScale);
    cell->setPosition({x + width / 2, height / 2});
    cell->setName(fmt::format("draw_week_card_{}", unitId));
    listenToTouches(*cell, {.priority = kPriority,
                            .began = [cell](const Touch& touch) { return isHit(*cell, touch.location); },
                            .ended =
                                [unitId](const Touch& touch) {
                                  // Asking for a tap keeps a drag that scrolls the strip from
                                  // opening a card.
                                  if (touch.isTap()) make<OrbitCard>(unitId)->show();
                                }});
    x += width;
  }
  // Never narrower than the visible strip: three cards need 370, and a wider view takes its own
  // width instead.
  _cards->setContainerSize({std::max(x, _cards->size().width), height});
}

}  // namespace client
