/*
 * Holds the state of a fight and keeps the record in step with it. The constructor lays out the
 * terrain and deploys both armies; after that, fighters are handed out as pointers into one
 * vector, which must not grow again. Blows and skills lower hit points directly, and
 * clearTheFallen later turns a 0 into a fall, with its events and losses. The side a fighter
 * fights for can change through charm, while defeat, losses and remains go by his home.
 */
#include "standin/battle/sim/Field.h"

#include "config/battle.pb.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Simulator.h"

namespace standin::sim {
namespace {

constexpr int kStartingRage = 20;
constexpr int kLeadersStartingRage = 50;
constexpr int kRageLostWithLeader = 30;
constexpr int kRowsPerTerrain = 1000;

}  // namespace

Field::Field(const Encounter& encounter, Fight& fight)
    : dice(encounter.seed), chronicle(fight.record), _fight(fight), _terrain(terrainOf(encounter.stage)) {
  fight.record.set_map_id(encounter.stage);
  for (const auto& [cell, terrain] : _terrain) {
    auto& entry = *fight.record.add_fields();
    entry.set_init_pos(cell);
    entry.set_type(terrain);
  }
  // Attackers first, since the order gives the indexes: five attackers are 1 to 5 and the first
  // defender is 6.
  deploy(encounter.attackers, kBlue);
  deploy(encounter.defenders, kRed);
}

void Field::deploy(const Army& army, Side side) {
  if (army.hasWall) {
    _walls[side] = {army.wallHpLeft.value_or(army.wallHp), army.wallHp};
    auto& wall = *_fight.record.add_walls();
    wall.set_group(side);
    wall.set_level(army.wallLevel);
    wall.set_hp(_walls[side].hp);
  } else {
    // Marked as not standing, so that 0 hit points don't count as a broken wall.
    _walls[side] = {0, 0, false};
  }

  for (const Warrior& warrior : army.warriors) {
    Fighter& fighter = _fighters.emplace_back();
    static_cast<Warrior&>(fighter) = warrior;
    fighter.index = std::ssize(_fighters);
    fighter.home = fighter.side = side;
    fighter.maxHp = warrior.hp;
    fighter.hp = std::min(warrior.hpLeft.value_or(warrior.hp), warrior.hp);
    fighter.rage =
        std::min((warrior.isLeader ? kLeadersStartingRage : kStartingRage) + warrior.extraRage, kFullRage);
    // Both armies give their cells from their own point of view, so the defenders are turned to
    // face the attackers.
    if (side == kRed) fighter.cell = cells::mirror(warrior.cell);

    auto& card = *_fight.record.add_cards();
    card.set_card_id(fighter.unit);
    card.set_index(fighter.index);
    card.set_init_hp(fighter.hp);
    card.set_init_angry(fighter.rage);
    card.set_init_pos(fighter.cell);
    card.set_group(side);
    card.set_type(static_cast<int>(fighter.troop));
    card.set_is_primary(fighter.isLeader);
  }
}

Fighters Field::standing(Side side) {
  Fighters found;
  for (Fighter& fighter : _fighters) {
    if (fighter.isStanding && fighter.side == side) found.push_back(&fighter);
  }
  return found;
}

bool Field::isFree(int cell) const {
  return cells::isPlayable(cell) && std::ranges::none_of(_fighters, [&](const Fighter& each) {
           // The fallen stay in the vector but no longer block their cell.
           return each.isStanding && each.cell == cell;
         });
}

double Field::rate(const Fighter& fighter, Property property) const {
  double sum = fighter.rates.rate(property);
  const auto ground = _terrain.find(fighter.cell);
  if (ground == _terrain.end()) return sum;
  // Terrain 2 and troop 3 read row 2003. Several gains for the same property add up.
  const int row = ground->second * kRowsPerTerrain + static_cast<int>(fighter.troop);
  if (const auto* effect = schema::AllConfig::territoryeffect().find(row)) {
    for (const auto& gain : effect->prop()) {
      if (Property{gain.array(0)} == property) sum += gain.array(1) / kFullRate;
    }
  }
  return sum;
}

bool Field::isBeaten(Side side) const {
  return (hasWall(side) && _walls[side].hp == 0) || std::ranges::none_of(_fighters, [&](const Fighter& each) {
           // Counted by home, so a side whose fighters are charmed isn't beaten by that alone.
           return each.isStanding && each.home == side;
         });
}

std::optional<Side> Field::winner() const {
  // If both sides are beaten at once, the defenders win.
  if (isBeaten(kBlue)) return kRed;
  if (isBeaten(kRed)) return kBlue;
  return std::nullopt;
}

void Field::setRage(Fighter& fighter, int rage) {
  rage = std::clamp(rage, 0, kFullRage);
  // A fighter without hit points keeps his rage as it was, and an unchanged value, such as 100
  // raised again, writes no event.
  if (fighter.hp > 0 && std::exchange(fighter.rage, rage) != rage)
    chronicle.change(fighter.index, proto::BattleChange::ChangeTypeAngry, rage);
}

// The status is taken by value because fell passes a key from the very map entry erased here.
void Field::endStatus(Fighter& fighter, Status::Rider status) {
  fighter.statuses.erase(status);
  chronicle.status(fighter.index, status, false);
  if (status != Status::CHARM) return;
  fighter.side = fighter.home;
  chronicle.change(fighter.index, proto::BattleChange::ChangeTypeGroup, fighter.side);
}

void Field::clearTheFallen() {
  for (Fighter& fighter : _fighters) {
    if (fighter.isStanding && fighter.hp == 0) fell(fighter);
  }
}

void Field::fell(Fighter& fighter) {
  while (!fighter.statuses.empty()) endStatus(fighter, fighter.statuses.begin()->first);
  // Cleared before the followers are gathered, so a fallen leader isn't among them.
  fighter.isStanding = false;
  chronicle.fall(fighter.index, fighter.isLeader);
  if (fighter.home == kBlue) {
    ++_fight.attackersLost;
  } else {
    // Read after the fall is written, so that the count includes it: a fall that is event 12
    // stores 12.
    _fight.defendersFallen.push_back({_fight.record.events_size(), fighter.cell});
  }
  if (!fighter.isLeader) return;
  for (Fighter* follower : standing(fighter.home)) addRage(*follower, -kRageLostWithLeader);
}

void Field::breakWall(Side side) {
  if (!hasWall(side)) return;
  if (std::exchange(_walls[side].hp, 0) > 0)
    chronicle.wallChange(side, proto::BattleChange::ChangeTypeCurHp, 0);
  chronicle.wallBroken(side);
}

void Field::writeRemains() {
  for (const Side side : {kBlue, kRed}) {
    auto& remains = side == kBlue ? _fight.attackersLeft : _fight.defendersLeft;
    remains.wallHp = _walls[side].hp;
    for (const Fighter& fighter : _fighters) {
      // Appends a 0 for the fallen to keep the places of the army's order, so this should run once
      // per fight.
      if (fighter.home == side) remains.hp.push_back(fighter.isStanding ? fighter.hp : 0);
    }
  }
}

void Field::writeDamageTotals() {
  for (const Fighter& fighter : _fighters) {
    // Cards were added in step with the fighters, whose indexes start at 1.
    auto& card = *_fight.record.mutable_cards(fighter.index - 1);
    card.set_damage_out(fighter.damageDealt);
    card.set_damage_bear(fighter.damageBorne);
  }
}

}  // namespace standin::sim
