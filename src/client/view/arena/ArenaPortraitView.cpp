/*
 * Draws one card as a tall strip, rebuilt from nothing whenever the card changes. The constructor
 * already builds the empty form, so there is a border and a size before `setCard` is first called.
 * The border's picture sets the view's size, and the other parts are placed from that.
 */
#include "client/view/arena/ArenaPortraitView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Utf8.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCard.h"
#include "client/model/battle/Troops.h"
#include "config/card.pb.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Sprite.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kClip{72, 310};
constexpr float kTroopScale = 0.4f;
constexpr float kNameScale = 0.7f;
constexpr float kUnitXyScale = 10000;
constexpr char kNameFont[] = "client/widget/words/card_name/name_card.fnt";
constexpr char kEmptyBorder[] = "#contest_grade_default.png";

}  // namespace

ArenaPortraitView::ArenaPortraitView() : Node() {
  setAnchor({0.5f, 0.5f});
  setName("ArenaPortrait");
  build();
}

std::string ArenaPortraitView::verticalName(const std::string& name) {
  std::string lines;
  for (const std::string_view character : base::utf8::characters(name)) {
    // The last character gets a line break as well, and an empty name gives an empty text.
    lines += character;
    lines += '\n';
  }
  return lines;
}

Size ArenaPortraitView::getContentSize() const { return _border ? _border->size() : Size{}; }

void ArenaPortraitView::setCard(std::shared_ptr<BattleCard> card) {
  // Compares pointers: a card altered in place and set again is not redrawn.
  if (_isBuilt && card == _card) return;
  _card = std::move(card);
  build();
}

void ArenaPortraitView::build() {
  _isBuilt = true;
  // This also drops the node `_border` points to, so both branches below must set it anew.
  removeAllChildren();
  if (!_card) {
    _border = add<Sprite>(kEmptyBorder);
    setSize(_border->size());
    _border->setPosition(Vec2(size().width / 2, size().height / 2));
    return;
  }
  const auto* unit = AllConfig::unit().find(_card->getConfigId());
  auto border = make<Sprite>(fmt::format("#const_boader_grade_{}.png", _card->getGrade()));
  setSize(border->size());
  const Vec2 centre(size().width / 2, size().height / 2);

  auto* clip = add<ClipMask>(kClip);
  clip->setAnchor({0.5f, 0.5f});
  clip->setPosition(centre);
  // A card whose unit is not in the table gets no picture, but still a border, a troop icon and
  // its own name.
  if (const Res picture = _res(_card->getUnitPic()); unit && picture) {
    const auto& xy = unit->unit_xy();
    if (Node* shown = picture.showIn(*clip, Vec2(kClip.width / 2, kClip.height / 2))) {
      // The values are scale times 10000, then points right, then points down. 12000, 5, -8 means
      // scale 1.2, moved 5 right and 8 up. Missing ones leave the scale alone and the shift at 0.
      if (xy.size() > 0) shown->setScale(xy[0] / kUnitXyScale);
      const float right = xy.size() > 1 ? static_cast<float>(xy[1]) : 0;
      const float down = xy.size() > 2 ? static_cast<float>(xy[2]) : 0;
      shown->setPosition(shown->position() + Vec2(right, -down));
    }
  }
  // Added after the clipped picture, so that it is drawn over the picture's edges.
  _border = addChild(border);
  _border->setPosition(centre);

  // The zero value of the type has no icon here, so a card without a type stops the build with an
  // exception.
  if (_card->getType() == PbTroopType{}) throw std::logic_error("an arena portrait's card has no troop type");
  if (Node* troop = _res(PbTroopSpt(_card->getType())).showIn(*this, Vec2(size().width - 14, 20), 2))
    troop->setScale(kTroopScale);

  auto* name = add<BitmapLabel>(verticalName(unit ? unit->unit_cardname() : _card->getName()), kNameFont);
  name->setScale(kNameScale);
  name->setPosition(Vec2(16, size().height * 0.62f));
}

}  // namespace client
