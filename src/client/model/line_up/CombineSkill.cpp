/*
 * Explains a combined skill against a given line-up. A general is known by his unit root, the
 * config id without its last two digits, so cards of different ids under one root count as the
 * same partner. The texts and growth lines are built from the tables, while partnerEntry() works
 * on the player's collection book and cards.
 */
#include "client/model/line_up/CombineSkill.h"

#include <algorithm>

#include "client/common/NumberHelp.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client::combine_skill {
namespace {

// Root 1234 has 123401 as its first row, and 123405 / 100 leads back to 1234.
constexpr int kFirstGradeOf = 100;
// Keeps growth() inside its four lines: counts 2 to 5 fill places 0 to 3.
constexpr size_t kMostPartners = 5;

std::string partnerName(int root, const CardList& lineUp, bool& everyOnLineUp) {
  // A skill with fewer than five partners has roots of 0, which give an empty name and leave the
  // flag alone.
  if (root <= 0) return {};
  const auto* unit = AllConfig::unit().find(root * kFirstGradeOf + 1);
  const std::string name = unit ? unit->unit_name() : std::string();
  if (isOnLineUp(root, lineUp)) return name;
  // The flag is only ever lowered here, so the order in which describe() has its arguments
  // evaluated, which C++ leaves open, does not matter.
  everyOnLineUp = false;
  return std::string("<color><value>") + kAbsentColour + "</>" + name + "</>";
}

}  // namespace

bool isOnLineUp(int unitRoot, const CardList& lineUp) {
  return std::ranges::any_of(
      lineUp, [&](const CardPtr& card) { return card->getConfigId() / kFirstGradeOf == unitRoot; });
}

Text describe(int skillId, const CardList& lineUp) {
  Text text;
  const auto* skill = AllConfig::cardskill().find(skillId);
  // An unknown skill gives an empty description with everyPartnerOnLineUp still true.
  if (!skill) return text;
  bool& every = text.everyPartnerOnLineUp;
  // The description comes from the tables: it is filled as data, never handed to printf.
  text.description =
      raw_format(skill->skill_description(), partnerName(skill->n1(), lineUp, every),
                 partnerName(skill->n2(), lineUp, every), partnerName(skill->n3(), lineUp, every),
                 partnerName(skill->n4(), lineUp, every), partnerName(skill->n5(), lineUp, every));
  return text;
}

int activeCount(int unitId, const CardList& lineUp) {
  const auto* unit = AllConfig::unit().find(unitId);
  if (!unit) return 0;
  // Counts roots, not cards: two cards of one general add 1.
  return static_cast<int>(
      std::ranges::count_if(unit->activate_units(), [&](int root) { return isOnLineUp(root, lineUp); }));
}

std::array<Growth, 4> growth(int unitId) {
  std::array<Growth, 4> lines;
  const auto* unit = AllConfig::unit().find(unitId);
  const auto* skill = unit ? AllConfig::cardskill().find(unit->combined_skill()) : nullptr;
  // A gap anywhere on the way from the unit to its skill and that skill's first buff leaves all
  // four lines empty.
  if (!skill || skill->buffs().empty()) return lines;
  const auto* buff = AllConfig::skillbuff().find(skill->buffs(0));
  if (!buff) return lines;
  const int partners = static_cast<int>(std::min<size_t>(unit->activate_units_size(), kMostPartners));
  for (int count = 2; count <= partners; ++count) {
    for (const auto& row : AllConfig::combineskillgrow()) {
      // The first row with this buff type and count wins; the break below ends the search.
      if (row.buff_type() != buff->buff_type() || row.active_card_counts() != count) continue;
      const int value = row.value_revise_size() > 0 && row.value_revise(0).array_size() > 1
                            ? row.value_revise(0).array(1)
                            : 0;
      // With percent_constant above 0, a value of 1250 is written from 12.5 with a percent sign;
      // otherwise the whole number stands as it is.
      lines[count - 2] = {std::to_string(count), row.percent_constant() > 0
                                                     ? NumberHelp::toString(value / 100.0) + "%"
                                                     : std::to_string(value)};
      break;
    }
  }
  return lines;
}

std::shared_ptr<CollectionCard> partnerEntry(int unitRoot) {
  const Illustrated* book = player().getIllustratedInstance();
  auto entry = book ? book->getCardByUnitRoot(unitRoot) : nullptr;
  if (!entry) return nullptr;
  // Searches the package's cards rather than the line-up, so a partner need not be fielded to
  // count as owned.
  const bool owned = std::ranges::any_of(
      package().getAllCards(), [&](const CardPtr& card) { return card->getUnitRoot() == unitRoot; });
  // What the server recorded as owned is never lowered to met.
  if (owned || entry->getState() == proto::CardPicture::HasOwned) {
    entry->setState(proto::CardPicture::HasOwned);
  } else {
    entry->setState(proto::CardPicture::HasMeeted);
  }
  return entry;
}

}  // namespace client::combine_skill
