/*
 * Fills a popup about one card's combined skill. The constructor turns the card into a unit id,
 * and the three builders look up what they need from that id and the current battle cards. The
 * partners are kept in _partners, which the table reads for its cells; a click on a partner's head
 * comes back through openSource with its index.
 */
#include "client/view/line_up/CardFormationCombineSkillView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/CombineSkill.h"
#include "client/model/line_up/PlayStates.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/text/Label.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kDescriptionWidth = 435;
constexpr float kFontSize = 20;
// At 100 a cell, the strip's 510 shows five partners in full; further ones are reached by
// scrolling.
constexpr Size kStripSize{510, 180};
constexpr Size kPartnerSize{100, 100};
// The head fills less than its cell, so that neighbours stand apart.
constexpr float kPartnerScale = 0.9f;

}  // namespace

CardFormationCombineSkillView::CardFormationCombineSkillView(CardPtr card)
    : ModalPopup("CardFormationCombineSkillView", kPriority), _card(std::move(card)) {
  LayoutBinding binding(*this);
  binding.outlet("nodeSkillDesc", _skillDesc)
      .outlet("sprite_son_bg1", _partnerBackground)
      .outlet("labelCurrentActiveCount", _activeCount)
      .outlets("person{i}", _persons)
      .outlets("buff{i}", _buffs)
      .on("closeHandler", this, &ModalPopup::close);
  loadLayout(binding, "bgsprite");
  closeWhenATouchEndsBeside();

  // Without a card the id is 0, and a lookup that finds no unit leads to the "none" text and an
  // empty strip rather than a failure.
  const int unitId = _card ? _card->getConfigId() : 0;
  _activeCount->setText(_tr("current_playstates_count%{count}",
                            {{"count", combine_skill::activeCount(unitId, PlayStates::getBattleCards())}}));
  showDescription(unitId);
  showGrowth(unitId);
  buildPartners(unitId);
}

// Shows the skill's name and its words for the present line-up. A missing unit, a unit with no
// combined skill and an unknown skill id all end in the same "none".
void CardFormationCombineSkillView::showDescription(int unitId) {
  const auto* unit = AllConfig::unit().find(unitId);
  const auto* skill =
      unit && unit->combined_skill() > 0 ? AllConfig::cardskill().find(unit->combined_skill()) : nullptr;
  std::string text =
      skill ? "「" + skill->skill_name() +
                  "」:" + combine_skill::describe(skill->id(), PlayStates::getBattleCards()).description
            : _tr("none");
  auto& label = *_skillDesc->add<RichLabel>(std::move(text), kFontSize, Size{kDescriptionWidth, 0});
  label.setColor(colors::kWhite);
  // The block's lower edge sits on its place.
  label.setPosition({0, label.size().height});
}

void CardFormationCombineSkillView::showGrowth(int unitId) {
  const auto lines = combine_skill::growth(unitId);
  // Line i goes to the i-th pair of labels, and there are four pairs. Labels beyond the last line
  // keep what the layout gave them.
  for (size_t line = 0; line < lines.size(); ++line) {
    _persons[line]->setText(lines[line].count);
    _buffs[line]->setText(lines[line].value);
  }
}

// Collects the partners before the table gets its source, because count and fill read _partners.
// Unlisted partners are kept as null, so a cell's index stays equal to the place in
// activate_units.
void CardFormationCombineSkillView::buildPartners(int unitId) {
  const auto* unit = AllConfig::unit().find(unitId);
  if (unit) {
    for (const int root : unit->activate_units()) _partners.push_back(combine_skill::partnerEntry(root));
  }
  auto& strip = *_partnerBackground->add<TableView>(kStripSize, Direction::Horizontal);
  // Centres the strip on its background: a background 550 wide leaves (550 - 510) / 2 = 20 on
  // either side.
  strip.setPosition({(_partnerBackground->size().width - kStripSize.width) / 2,
                     (_partnerBackground->size().height - kStripSize.height) / 2});
  strip.setSource(this,
                  {.count = [this] { return static_cast<int>(_partners.size()); },
                   .cellSize = {kPartnerSize.width, 0},
                   .fill =
                       [this](TableCell& cell, int index) {
                         // The cell may have shown another partner before. Clearing it ahead of
                         // the null check keeps an unlisted partner's cell empty.
                         cell.removeAllChildren();
                         const auto& entry = _partners[index];
                         if (!entry) return;
                         auto& partner = *cell.add<CollectionCardView>(entry, true);
                         partner.setName("partner" + std::to_string(index + 1));
                         partner.setAnchor({0.5f, 0.5f});
                         partner.setScale(kPartnerScale);
                         partner.setPosition(cell.size().center());
                         auto& head = partner.head();
                         head.enableClick(true);
                         head.setHeadClickPriority(kPriority);
                         // The callback carries the index and ignores the card it is handed;
                         // openSource looks the entry up again.
                         head.setClickCallback({this, [this, index](const CardPtr&) { openSource(index); }});
                       }});
  strip.setTouchPriority(kPriority);
}

// Opens the source of a partner's pieces. Nothing opens for an unlisted partner, an id of 0, an
// unknown unit or a unit with fewer than two puzzle drops.
void CardFormationCombineSkillView::openSource(size_t partner) {
  const auto& entry = _partners.at(partner);
  if (!entry || entry->getConfigId() == 0) return;
  const auto* unit = AllConfig::unit().find(entry->getConfigId());
  if (!unit || unit->card_puzzle_drop_size() < 2) return;
  // The second drop, at index 1, is the one shown. Priority -258 puts the new view ahead of this
  // popup's -256.
  content().add<ItemSourceView>(unit->card_puzzle_drop(1), kPriority - 2);
}

}  // namespace client
