/*
 * Finds the combined skills that a side's line-up activates and applies their gains to the
 * members. invokeBonds gathers the bonds from one snapshot of the army, announces one of them,
 * then strengthens the members bond by bond, so a fighter in two bonds gains from both.
 */
#include "standin/battle/sim/Bonds.h"

#include "config/card.pb.h"
#include "standin/core/Lists.h"

namespace standin::sim {
namespace {

using schema::AllConfig;

struct Bond {
  int skill;
  Fighters members;
  Property property;
  int gain;
};

std::optional<Bond> bondOf(const Fighter& holder, const Fighters& army) {
  const auto& unit = AllConfig::unit().at(holder.unit);
  const auto* skill = AllConfig::cardskill().find(unit.combined_skill());
  if (!skill) return std::nullopt;

  Fighters members = army;
  // The holder stays by identity, even if his own root isn't among the partners.
  std::erase_if(members, [&](const Fighter* each) {
    return each != &holder && !contains(unit.activate_units(), AllConfig::unit().at(each->unit).unit_root());
  });
  const int buffType = AllConfig::skillbuff().at(skill->buffs(0)).buff_type();
  // The count must match exactly and includes the holder: with two partners the row for 3 is
  // needed, and without such a row there is no bond.
  const auto* strength = AllConfig::combineskillgrow().findIf([&](const auto& row) {
    return row.buff_type() == buffType && row.active_card_counts() == std::ssize(members);
  });
  if (!strength) return std::nullopt;
  const auto& gain = strength->value_revise(0);
  return Bond{skill->id(), members, Property{gain.array(0)}, gain.array(1)};
}

void strengthen(Field& field, Fighter& member, const Bond& bond) {
  field.chronicle.propertyRaised(member.index, bond.property);
  if (bond.property != Property::HpRate) return member.rates.add(bond.property, bond.gain);
  // Gains of this kind compound: 1000 raised by a tenth twice gives 1210.
  member.hp = member.maxHp = std::llround(member.maxHp * (1 + bond.gain / kFullRate));
  field.chronicle.change(member.index, proto::BattleChange::ChangeTypeMaxHp, member.maxHp);
}

}  // namespace

void invokeBonds(Field& field, Side side) {
  const Fighters army = field.standing(side);
  std::vector<Bond> bonds;
  for (const Fighter* holder : army) {
    if (auto bond = bondOf(*holder, army)) bonds.push_back(std::move(*bond));
  }
  // The search for the largest below needs at least one bond; among equals the first holder's
  // wins.
  if (bonds.empty()) return;

  field.chronicle.bond(
      side, std::ranges::max(bonds, {}, [](const Bond& bond) { return bond.members.size(); }).skill);
  for (const Bond& bond : bonds) {
    for (Fighter* member : bond.members) strengthen(field, *member, bond);
  }
}

}  // namespace standin::sim
