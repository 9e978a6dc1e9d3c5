/*
 * Fills a popup with one card's attributes: its location, the icon of its main property, and one
 * row per entry of property_sheet::kLines. The constructor binds outlets and handlers, loads the
 * layout and then calls setCard, which redraws the whole sheet through buildPropertyItem. One row
 * index serves kLines and the outlet arrays alike, so kLines may hold at most 14 entries. A tip
 * button looks up its text by that same index. A null card is accepted and leaves the card's own
 * fields blank.
 */
#include "client/view/line_up/CardFormationPropertyView.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/line_up/PropertySheet.h"
#include "client/model/player/Player.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// Lower numbers get a touch first, so -258 puts the tip buttons ahead of the popup itself, which
// stands at -256.
constexpr int kTipPriority = -258;
constexpr float kNarrowName = 0.8f;
constexpr Vec2 kTipOffset{52, 57};
constexpr float kTipWidth = 250;
constexpr int kStrengthIcon = 3042001;
constexpr int kIntelligenceIcon = 3042002;

}  // namespace

CardFormationPropertyView::CardFormationPropertyView(CardPtr card)
    : ModalPopup("CardFormationPropertyView", kPriority), _card(std::move(card)) {
  LayoutBinding binding(*this);
  binding.outlet("labelLocation", _location)
      .outlet("labelMainProperty", _mainProperty)
      .outlet("mainPropertyIcon", _mainPropertyIcon)
      .outlets("btnTip{i}", _tips)
      .outlets("recommend{i}", _recommended)
      .outlets("name{i}", _names)
      .outlets("value{i}", _values)
      .outlets("bonus{i}", _bonuses)
      .on("closeHandler", this, &ModalPopup::close);
  // Rows count from 0 but the layout's handlers from 1: row 0 answers to tipHandler1.
  for (size_t line = 0; line < _tips.size(); ++line) {
    binding.on("tipHandler" + std::to_string(line + 1), [this, line] { showTip(line); });
  }
  loadLayout(binding, "board");
  // Any touch beside the frame ends the sheet, as soon as it begins there or is dragged there.
  closeOnAnyTouchBeside();
  // The button pointers are filled while the layout loads, so this has to come after loadLayout.
  for (Button* tip : _tips) tip->setTouchPriority(kTipPriority);
  setCard(_card);
}

void CardFormationPropertyView::setCard(CardPtr card) {
  _card = std::move(card);
  // Without a card, or without a config row for it, the role stays empty and the location line is
  // built with an empty type.
  const auto* grown = _card ? AllConfig::unitgrown().find(_card->getConfigId()) : nullptr;
  const std::string role = grown ? property_sheet::locationKey(grown->location()) : std::string();
  _location->setText(_tr("location_type%{type}", {{"type", role.empty() ? std::string() : _tr(role)}}));
  _mainProperty->setText(_tr("main_property") + ":");
  const auto* unit = _card ? AllConfig::unit().find(_card->getConfigId()) : nullptr;
  _mainPropertyIcon->setVisible(unit != nullptr);
  if (unit) {
    // The parity of the config number picks the icon: 4 gives kIntelligenceIcon, 5 gives
    // kStrengthIcon.
    _mainPropertyIcon->setFrame(_resFrame(unit->config() % 2 == 0 ? kIntelligenceIcon : kStrengthIcon));
  }
  for (size_t line = 0; line < property_sheet::kLines.size(); ++line) buildPropertyItem(line);
}

std::string CardFormationPropertyView::getPropertyNameByType(int type) {
  const std::string key = property_sheet::nameKeyOf(type);
  return key.empty() ? key : _tr(key);
}

void CardFormationPropertyView::buildPropertyItem(size_t line) {
  const property_sheet::Line& entry = property_sheet::kLines[line];
  Label& name = *_names[line];
  name.setText(getPropertyNameByType(entry.type));
  // Only the names of types 17 and 18 shrink to 0.8, and only in Japanese; the scale is set to 1
  // otherwise.
  const bool isLong = entry.type == 17 || entry.type == 18;
  name.setScale(isLong && Localization::getLanguageType() == LanguageType::JPN ? kNarrowName : 1);

  const auto* grown = _card ? AllConfig::unitgrown().find(_card->getConfigId()) : nullptr;
  _recommended[line]->setVisible(grown && std::ranges::count(grown->recommend_attribute(), entry.type) > 0);
  _values[line]->setText(_card ? property_sheet::valueText(entry.type, _card->getPropertyByType(entry.type))
                               : std::string());

  const TalentProperties& talents = player().getTalentProperties();
  // The bonus is keyed by talentType, not by the attribute type, and comes from the player, so it
  // shows even when the card is null.
  const auto bonus = talents.find(entry.talentType);
  _bonuses[line]->setText(bonus == talents.end() ? std::string() : property_sheet::bonusText(bonus->second));
}

void CardFormationPropertyView::showTip(size_t line) {
  const auto* row = AllConfig::attributetips().find(property_sheet::kLines[line].type);
  if (!row) return;
  // One below the buttons' priority, so the open tip gets touches before them.
  TipsInfo::showStringTip(row->tips(), *_tips[line],
                          {.size = {kTipWidth, 0}, .offset = kTipOffset, .priority = kTipPriority - 1});
}

}  // namespace client
