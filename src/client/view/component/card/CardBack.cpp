/*
 * Fills the back of a card through a layout whose texts are reached by outlet name. The
 * constructor loads the layout first, since every later step writes into it, and then fills the
 * numbers and the four text sections. A section that is filled keeps its full text in an array
 * indexed by section, and its button opens that text as a tip. The label beside the button may
 * show less.
 */
#include "client/view/component/card/CardBack.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/hub/SkillText.h"
#include "client/model/item/Card.h"
#include "client/view/component/card/CardArt.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"

namespace client {
using namespace engine;
namespace {

// From these lengths on, in characters, a text gets its button.
constexpr size_t kLongSkillText = 68;
// Serves both as the length that counts as long and as the number of characters kept when such a
// text is cut.
constexpr size_t kLongText = 32;

constexpr int kTipPriority = -1132;
constexpr Size kTipSize{200, 0};
// One offset per section, in the order of the Section enum, which indexes it.
constexpr std::array<Vec2, 4> kTipPoints{{{280, 320}, {280, 215}, {280, 130}, {280, 55}}};

// Builds a row id from the root, so 12 reads row 1201. A root of 0 or less skips the lookup and
// gives a fixed letter.
std::string partnerName(int root) {
  return root > 0 ? AllConfig::unit().at(root * 100 + 1).unit_name() : "a";
}

}  // namespace

CardBack::CardBack(const cfg::UnitConfig& unit, const Card& card) {
  engine::LayoutBinding binding(*this);
  binding.outlets("tipBtn{i}", _tipButtons);
  for (const Section section : {kSkill, kSpeciality, kCombo, kDescription}) {
    // Sections count from 0 and the callback names from 1, so kSkill answers to tipBtn1CallBack
    // and kDescription to tipBtn4CallBack. The section is captured by value, because the tap comes
    // long after the loop has ended.
    binding.on(fmt::format("tipBtn{}CallBack", section + 1), [this, section] { showTip(section); });
  }
  _layout = addChild(engine::Layouts::Instance().load("CardBack.ccbi", binding.requireEveryOutlet()));
  setSize(_layout->size());

  // The row's rank starts at 0 and the shared pictures at 1, so rank 0 takes 3022015 + 1 =
  // 3022016.
  card_art::replace(_layout->get<Sprite>("frameBackBg"), card_art::kBackFrame + unit.card_rank() + 1);
  setText("backName", unit.unit_cardname());
  setText("cardRewardLabel", unit.card_pathway());
  showNumbers(card);
  showSkill(unit, card);
  if (unit.talent() > 0) showSpeciality(unit);
  if (unit.combined_skill() > 0) showCombo(unit);
  // A card without a trait or a bond says so, rather than leave its section blank.
  _layout->get("specialityNone").setVisible(unit.talent() <= 0);
  _layout->get("comboNone").setVisible(unit.combined_skill() <= 0);
  showShortened(kDescription, "CardInfo", unit.description());
}

// A further number needs a pair here and a text outlet of that name in the layout.
void CardBack::showNumbers(const Card& card) {
  const std::pair<const char*, int> numbers[] = {{"mingNum", k_property_hp_fix},
                                                 {"gongNum", k_property_atk_fix},
                                                 {"wuNum", k_property_str_fix},
                                                 {"zhiNum", k_property_int_fix},
                                                 {"tongNum", k_property_dom_fix}};
  for (const auto& [outlet, type] : numbers)
    setText(outlet, std::to_string(card.getPropertyByType(type).value));
}

void CardBack::showSkill(const cfg::UnitConfig& unit, const Card& card) {
  const auto* row = AllConfig::cardskill().find(unit.skill());
  const Skill* skill = card.getSkill();
  // Both are needed: the name comes from the config row, the level from the card's own skill.
  if (!row || !skill) return;
  setText("skillLv", fmt::format("{}/{}", skill->getLevel(), skill->getMaxLevel()));
  setText("skillName", row->skill_name());
  const std::string& text = _tipBtnShowStr[kSkill] = formatSkillDesc(card);
  setText("skillInfo", text);
  // Measured in characters and without markup, so tags and multi-byte letters do not bring the
  // button early. 67 characters hide it and 68 show it; the label itself is not cut here.
  _tipButtons[kSkill]->setVisible(base::utf8::length(plainText(text)) >= kLongSkillText);
}

void CardBack::showSpeciality(const cfg::UnitConfig& unit) {
  setText("specialitySkillName", unit.equip_name());
  showShortened(kSpeciality, "specialitySkillInfo",
                AllConfig::cardskill().at(unit.talent()).skill_description());
}

// The description is a pattern into which the names of up to five partners are filled before it is
// measured and cut.
void CardBack::showCombo(const cfg::UnitConfig& unit) {
  const auto& row = AllConfig::cardskill().at(unit.combined_skill());
  setText("comboSkillName", row.skill_name());
  showShortened(kCombo, "comboSkillInfo",
                raw_format(row.skill_description(), partnerName(row.n1()), partnerName(row.n2()),
                           partnerName(row.n3()), partnerName(row.n4()), partnerName(row.n5())));
}

// Cuts the plain text and not the marked-up one, so no tag can be split. A text of 40 characters
// shows its first 32 and the dots; one of 31 stays whole and has no button.
void CardBack::showShortened(Section section, const char* outlet, std::string text) {
  const std::string plain = plainText(text);
  const bool isLong = base::utf8::length(plain) >= kLongText;
  setText(outlet, isLong ? std::string(base::utf8::prefix(plain, kLongText)) + " ..." : plain);
  _tipButtons[section]->setVisible(isLong);
  // The tip keeps the markup that the label has lost.
  _tipBtnShowStr[section] = std::move(text);
}

void CardBack::setText(const char* outlet, std::string text) {
  _layout->get<TextNode>(outlet).setText(std::move(text));
}

void CardBack::showTip(Section section) {
  TipsInfo::showStringTip(_tipBtnShowStr[section], *this,
                          {.size = kTipSize,
                           .offset = kTipPoints[section],
                           .priority = kTipPriority,
                           .swallows = true,
                           .direction = TipDir::LeftLeftDown});
}

}  // namespace client
