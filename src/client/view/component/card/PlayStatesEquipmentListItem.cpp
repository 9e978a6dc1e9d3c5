/*
 * Fills a reusable list row from one piece of equipment. The constructor binds the layout's nodes,
 * lays two labels of its own over placeholders and records where the value labels stand.
 * setEquipmentData then sends a piece through grade, name, attributes and preview, and each step
 * overwrites what the piece before it left. showAttributes and showPreview read _piece without
 * testing it, so they rely on the null check made there. The selection marks are set apart from
 * this and survive a change of piece.
 */
#include "client/view/component/card/PlayStatesEquipmentListItem.h"

#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/item/Card.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/ItemSprite.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kIconPriority = -126;
constexpr Color kBaseGreen{0, 255, 16};
constexpr Color kInfoCream{255, 239, 165};
constexpr float kNameGap = 20;
constexpr float kCoinGap = 10;
constexpr float kValueGap = 5;
constexpr int kMaxStars = 5;
constexpr char kLevelBadge[] = "#playstates-image-lv.png";
constexpr Vec2 kLevelPlace{-30, -34};

// The right edge in the parent's coordinates, without the node's own scale: at x 100, 80 wide and
// anchored at 0.5, it is 140. Two results can only be compared for nodes under the same parent.
float rightOf(const Node& node) { return node.position().x + node.size().width * (1 - node.anchor().x); }

// The placeholder is emptied but stays in the scene, because its position is read again for each
// new piece as the place to start from.
Label* overlay(Label& placeholder, Color color) {
  auto* label = placeholder.parent()->add<Label>("", placeholder.fontSize(), color);
  label->setOutline(colors::kBlack, 2);
  label->setAnchor(anchor::kLeft);
  label->setPosition(placeholder.position());
  placeholder.setText("");
  return label;
}

}  // namespace

PlayStatesEquipmentListItem::PlayStatesEquipmentListItem() : Node(kSize) {
  LayoutBinding binding(*this, "PlayStatesEquipmentListItemCCB");
  binding.outlet("previewContainer", _preview)
      .outlets("suo{i}", _locks)
      .outlet("node_star", _starRow)
      .outlet("node_progress", _progress)
      .outlet("isSelectedHightLight", _highlight)
      .outlet("listNormalBoader", _border)
      .outlet("bn_selected", _select)
      .outlet("bn_pic", _icon)
      .outlets("star{i}", _stars)
      .outlet("isSelectedIcon", _tick)
      .outlet("sprite_coin", _coin)
      .outlet("lableName", _name)
      .outlet("lableAtkPre", _atkPre)
      .outlet("lableAtk", _atk)
      .outlet("lableInfo", _infoPlace)
      .outlets("descPre{i}", _names)
      .outlets("desc{i}", _values)
      .outlets("labelEmpty{i}", _empties)
      .on("iconTouchCallback", this, &PlayStatesEquipmentListItem::iconTouchCallback);
  // The members receive their nodes while the layout loads, so whatever touches them has to come
  // after this line.
  addChild(Layouts::Instance().load("PlayStatesEquipmentListItem.ccbi", binding.requireEveryOutlet()));
  _highlight->setVisible(false);
  _tick->setVisible(false);
  _icon->setTouchPriority(kIconPriority);
  _base = overlay(*_atkPre, kBaseGreen);
  _info = overlay(*_infoPlace, kInfoCream);
  // Replaces the left anchor from overlay, so that a longer wearer's name grows to the left from
  // the placeholder's position.
  _info->setAnchor(anchor::kRight);
  for (int place = 0; place < kPlaces; ++place) _valueX[place] = _values[place]->position().x;
}

void PlayStatesEquipmentListItem::setEquipmentData(EquipmentPtr piece, bool showPrice) {
  _piece = std::move(piece);
  // With null the row goes on showing the piece before it, while getEquipmentData gives null and a
  // tap on the icon does nothing.
  if (!_piece) return;
  setGrade(_piece->getGrade());
  _name->setText(_piece->getName());
  _starRow->setPositionY(0);
  _progress->setVisible(false);
  const CardPtr wearer = _piece->getCard();
  _info->setText(wearer ? wearer->getName() + _tr("dressing") : " ");
  _info->setPositionX(_infoPlace->position().x);
  showAttributes(showPrice);
  showPreview();
}

// Centres the visible stars on the preview. With a step of 30, a preview at x 80 and grade 3, base
// is 80 - 2 * 15 = 50 and the stars stand at 50, 80 and 110. The step is the scaled star width
// less 2, so neighbours overlap slightly.
void PlayStatesEquipmentListItem::setGrade(int grade) {
  _grade = grade;
  const float width = _stars[0]->size().width * _stars[0]->scaleX() - 2;
  const float base = _preview->position().x - (grade - 1) * width / 2;
  for (int i = 1; i <= kMaxStars; ++i) {
    _stars[i - 1]->setVisible(i <= grade);
    _stars[i - 1]->setPositionX(base + (i - 1) * width);
  }
}

void PlayStatesEquipmentListItem::showAttributes(bool showPrice) {
  // Attribute pictures are added as children of the name labels, and setting a text does not take
  // them away.
  for (Label* name : _names) name->removeAllChildren();
  _coin->setVisible(false);
  _atk->setText("");
  // A reused row starts from the layout's places, not from those of the piece it showed before.
  _base->setText("");
  for (int place = 0; place < kPlaces; ++place) _values[place]->setPositionX(_valueX[place]);
  int taken = 0;
  // Base entries go to the line beside the name; the others fill the four places in the order they
  // come, and only they count in taken.
  for (const AttributeEntry& entry : _piece->getSkillAttrExt()) {
    if (entry.genType == AttributeEntry::Origin::Base) {
      _base->setText(entry.name + entry.data);
      const float nameEnd = rightOf(*_name);
      const float place = _atkPre->position().x;
      // A name that ends at 210 with the place at 200 moves the attribute to 230; one that ends at
      // 190 leaves it at 200.
      _base->setPositionX(nameEnd >= place ? nameEnd + kNameGap : place);
      if (showPrice) {
        _coin->setVisible(true);
        // Name, attribute, coin and price form a chain, each placed from the right edge of the one
        // before, so the texts must be set in this order. Half the coin's width is added because
        // its position is its centre.
        _coin->setPositionX(rightOf(*_base) + kCoinGap + _coin->size().width / 2);
        _atk->setPositionX(rightOf(*_coin));
        _atk->setText(fmt::format("{}", _piece->getSalePrice()));
      }
      continue;
    }
    // Goes on instead of leaving the loop, since a base entry may still follow the fourth
    // attribute.
    if (taken == kPlaces) continue;
    Label& name = *_names[taken];
    Label& value = *_values[taken];
    if (entry.attrIconId > 0) {
      name.setText("");
      if (const Res picture = _res(entry.attrIconId)) picture.showIn(name, {0, name.size().height / 2});
    } else {
      name.setText(entry.name);
    }
    value.setText(entry.data);
    // A name that ends at 150 pushes a value from 145 to 155; a value that already stands further
    // right keeps its place.
    if (rightOf(name) >= value.position().x) value.setPositionX(rightOf(name) + kValueGap);
    ++taken;
  }
  for (int place = 0; place < kPlaces; ++place) {
    const bool isTaken = place < taken;
    _empties[place]->setText(isTaken ? "" : "- -");
    if (!isTaken) {
      _names[place]->setText("");
      _values[place]->setText("");
    }
  }
}

void PlayStatesEquipmentListItem::showPreview() {
  _preview->removeAllChildren();
  _preview->addChild(getItemSprite(GainedItem{kRewardEquipment, _piece->getConfigId(), {}, 1}));
  auto* badge = _preview->add<Sprite>(SpriteFrame(kLevelBadge));
  badge->setPosition(kLevelPlace);
  auto* level = _preview->add<BitmapLabel>(std::to_string(_piece->getLevel()), kCountFont);
  level->setAnchor(anchor::kLeft);
  // Starts the number 2 past the badge's right edge: a badge 24 wide, centred at -30, gives -30 +
  // 12 + 2 = -16.
  level->setPosition(kLevelPlace.x + badge->size().width / 2 + 2, kLevelPlace.y);
}

void PlayStatesEquipmentListItem::setSelected(bool selected) { _tick->setVisible(selected); }

bool PlayStatesEquipmentListItem::getSelected() const { return _tick->isVisible(); }

void PlayStatesEquipmentListItem::setSelectedVisible(bool visible) { _select->setVisible(visible); }

void PlayStatesEquipmentListItem::setSelectedHighlight(bool visible) { _highlight->setVisible(visible); }

void PlayStatesEquipmentListItem::iconTouchCallback() {
  // Without a delegate the icon is enabled. The delegate is asked anew at each tap, so its answer
  // may change while the row is shown.
  if ((_isEnabled && !_isEnabled()) || !_piece) return;
  make<EquipOrbitCard>(*_piece)->show();
}

}  // namespace client
