/*
 * Fills one row of a card list and sets up the table that can hold such rows. Since rows are
 * reused, setCard writes the name before it places the badges against its end, and the list sets
 * its own info and level texts separately. Info, coin and level stand in one line, so a change to
 * one of the texts places the level anew.
 */
#include "client/view/component/card/PlayStatesCardListItem.h"

#include <fmt/format.h>

#include <cmath>

#include "client/helper/UIHelper.h"
#include "client/model/card_bag/FormationBadge.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/item/Card.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kHeadPriority = -126;
constexpr float kHeadRaise = 10;
constexpr float kBadgeGap = 6;
constexpr float kLongInfo = 185;
constexpr float kLongInfoGap = 30;
constexpr float kLevelGap = 5;
constexpr float kInfoFont = 24;
constexpr Color kInfoGreen{32, 143, 0};
constexpr int kMaxStars = 5;

}  // namespace

PlayStatesCardListItem::PlayStatesCardListItem() : Node(kSize) {
  LayoutBinding binding(*this, "PlayStatesCardListItemCCB");
  binding.outlets("star{i}", _stars)
      .outlet("isSelectedIcon", _tick)
      .outlet("sprite_shangzhen", _badge)
      .outlet("sprite_mining", _mining)
      .outlet("sprite_coin", _coin)
      .outlet("cardContainer", _cardContainer)
      .outlet("label_levelPre", _levelPre)
      .outlet("lableLevel", _level)
      .outlet("lableName", _name)
      .outlet("label_atk", _attack)
      .outlet("label_HP", _hp)
      .outlet("label_zhandouli", _ability)
      .outlet("isSelectedHightLight", _highlight)
      .outlet("listNormalBoader", _border)
      .outlet("bn_selected", _select)
      .outlet("bn_header", _headButton)
      .on("headerCallback", this, &PlayStatesCardListItem::headerCallback);
  addChild(Layouts::Instance().load("PlayStatesCardListItem.ccbi", binding.requireEveryOutlet()));
  _highlight->setVisible(false);
  _tick->setVisible(false);
  _headButton->setTouchPriority(kHeadPriority);
  _head = _cardContainer->add<CardHeadView>();
  _head->enableClick(false);
  _cardContainer->setPositionY(_cardContainer->position().y + kHeadRaise);
  // The label from the layout only marks a place: it is emptied, and _info stands there with its
  // left edge. The x is kept because a long info text moves away and a later short one has to come
  // back.
  _levelPreX = _levelPre->position().x;
  _levelPre->setText("");
  _info = _levelPre->parent()->add<Label>("", kInfoFont, kInfoGreen);
  _info->setOutline(colors::kBlack, 2);
  _info->setAnchor(anchor::kLeft);
  _info->setPosition(_levelPre->position());
}

void PlayStatesCardListItem::setCard(CardPtr card) {
  _card = std::move(card);
  // With null the row keeps its last drawing, but setGrade and headerCallback do nothing from then
  // on.
  if (!_card) return;
  setGrade(_card->getGrade());
  _head->setCard(_card);
  _name->setText(_card->getName());
  const auto formations = _card->getBattleFormations();
  // Ticks a card that stands in any formation. A list with its own idea of selection has to call
  // setSelected after setCard.
  setSelected(!formations.empty());
  _attack->setText(fmt::format("{}", _card->getPropertyByType(k_property_atk_fix).value));
  _hp->setText(fmt::format("{}", _card->getPropertyByType(k_property_hp_fix).value));
  setLeaderImgVisible(!formations.empty(), formations);
  setMiningImgVisible(_card->getCradIsWorkState());
  _ability->setText(fmt::format("{}", getBattleAbilityForCards({_card})));
}

void PlayStatesCardListItem::setGrade(int grade) {
  if (!_card) return;
  _grade = grade;
  const int maxGrade = _card->getMaxGrade();
  const float width = _stars[0]->size().width * _stars[0]->scaleX();
  // Centres the stars on the head: with 4 stars 20 wide and the container at 100, base is 100 - 3
  // * 20 / 2 = 70, and they stand at 70, 90, 110 and 130.
  const float base = _cardContainer->position().x - (maxGrade - 1) * width / 2;
  for (int i = 1; i <= kMaxStars; ++i) {
    Sprite& lit = *_stars[i - 1];
    // The first five stars are the lit ones, the last five their unlit twins in the same spots.
    // Grade 2 of 4 lights slots 1 and 2, shows 3 and 4 unlit and hides 5.
    Sprite& unlit = *_stars[kMaxStars + i - 1];
    const bool shown = i <= maxGrade;
    lit.setVisible(shown && i <= grade);
    unlit.setVisible(shown && i > grade);
    lit.setPositionX(base + (i - 1) * width);
    unlit.setPositionX(base + (i - 1) * width);
  }
}

// A card may stand first in a formation without a badge, the tower's: the badge then shows the next one
// that has a picture, or hides, so that a reused row never keeps the previous card's badge.
void PlayStatesCardListItem::setLeaderImgVisible(bool inAFormation,
                                                 const std::vector<proto::BattleIndex>& formations) {
  const std::string picture = inAFormation ? formationBadgeOf(formations) : std::string();
  _badge->setVisible(!picture.empty());
  if (picture.empty()) return;
  _badge->setFrame(SpriteFrame(picture));
  _badge->setPositionX(nameEnd() + kBadgeGap + _badge->size().width / 2);
}

void PlayStatesCardListItem::setMiningImgVisible(bool visible) {
  _mining->setVisible(visible);
  if (visible) _mining->setPositionX(nameEnd() + kBadgeGap + _mining->size().width / 2);
}

void PlayStatesCardListItem::setLevelPreName(const std::string& text, std::optional<Color> color) {
  _info->setText(text);
  const float width = _info->size().width;
  _info->setPositionX(width > kLongInfo ? nameEnd() + kLongInfoGap : _levelPreX);
  if (color) {
    _info->setColor(*color);
    _level->setColor(*color);
  }
  placeLevel();
}

void PlayStatesCardListItem::setLevelString(const std::optional<std::string>& text) {
  if (!text) return;
  _level->setText(*text);
  placeLevel();
}

void PlayStatesCardListItem::placeLevel() {
  float x = _levelPreX + _info->size().width + kLevelGap;
  // The coin counts only if it is visible at this moment, so show or hide it before setting a
  // text. With _levelPreX 200, an info 80 wide and a coin 30 wide, the coin's middle is at 300 and
  // the level starts at 315.
  if (_coin->isVisible()) {
    _coin->setPositionX(x + _coin->size().width / 2);
    x += _coin->size().width;
  }
  _level->setAnchor(anchor::kLeft);
  _level->setPositionX(x);
}

void PlayStatesCardListItem::setSelected(bool selected) { _tick->setVisible(selected); }

bool PlayStatesCardListItem::getSelected() const { return _tick->isVisible(); }

void PlayStatesCardListItem::setSelectedVisible(bool visible) { _select->setVisible(visible); }

void PlayStatesCardListItem::setSelectedHighlight(bool visible) { _highlight->setVisible(visible); }

void PlayStatesCardListItem::headerCallback() {
  // An unset test counts as enabled; a set one is asked anew at each tap.
  if ((_isEnabled && !_isEnabled()) || !_isHeadClickEnabled || !_card) return;
  make<OrbitCard>(_card)->show();
}

float PlayStatesCardListItem::nameEnd() const {
  // Adds the share of the width that lies right of the anchor: a name at 100, 80 wide and anchored
  // at 0.5, ends at 140.
  return _name->position().x + _name->size().width * (1 - _name->anchor().x);
}

TableView* addRowTable(Node& holder, base::Owner* owner, RowTable table) {
  // A partly visible row counts as a whole one: 700 / 157 is about 4.46 and gives 5. The caller
  // must set rowHeight, as its default of 0 can't serve as a divisor.
  const int rowsPerPage = static_cast<int>(std::ceil(table.size.height / table.rowHeight));
  auto* view = holder.add<TableView>(table.size);
  view->setSource(owner, {.count = std::move(table.count),
                          .cellSize = {table.size.width, table.rowHeight},
                          .fill = [fill = std::move(table.fill), rowsPerPage](TableCell& cell, int index) {
                            fill(cell, index);
                            // The slide is applied to the cell's first child, so fill must put the
                            // row there; a cell left empty is skipped.
                            if (!cell.children().empty())
                              UIHelper::showScrollListView(*cell.children().front(), index, rowsPerPage);
                          }});
  return view;
}

void highlightCardRowsOnPress(TableView& table, base::Owner* owner) {
  const auto highlight = [](TableCell& cell, bool on) {
    // Null when the cell holds no card row; such a cell is passed over.
    if (auto* row = cell.content<PlayStatesCardListItem>()) row->setSelectedHighlight(on);
  };
  table.cellHighlighted.connect(owner, [highlight](TableCell& cell) { highlight(cell, true); });
  table.cellUnhighlighted.connect(owner, [highlight](TableCell& cell) { highlight(cell, false); });
}

}  // namespace client
