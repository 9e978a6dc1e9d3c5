/*
 * Builds a card from its unit row and the server's record and answers questions about its level,
 * its worth as feed and its places in formations. initAttrById loads the fixed data and makes the
 * skill, and update then lays the record over it, so the level is worked out after the maximum is
 * known. Formations are looked up by card id in BattleFormation, which update may also change.
 */
#include "client/model/item/Card.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "client/config/AllConfig.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/LevelCurve.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "schema/SalePrices.h"

namespace client {

namespace {

constexpr std::array kExperienceItems{22401001, 22401004, 22401008, 22401009};

Properties baseRatesOf(const cfg::UnitGrownConfig& row) {
  // The braces set the rates to zero, so properties without a column here start at 0.
  Properties rates{};
  rates[k_property_hit] = row.hit();
  rates[k_property_evade] = row.evade();
  rates[k_property_cri] = row.cri();
  rates[k_property_tough] = row.toughness();
  rates[k_property_block] = row.block();
  rates[k_property_precision] = row.precision();
  rates[k_property_damage_increase] = row.damage_increase();
  rates[k_property_damage_reduce] = row.damage_reduce();
  return rates;
}

// A card sells for the price of level 1, whatever its level.
const cfg::CardGainExpConfig& feedingRowOf(const Card& card) {
  // The key joins maximum grade and level: grade 5 at level 20 reads row 5020.
  return AllConfig::cardgainexp().at(card.getMaxGrade() * 1000 + card.getLevel());
}

}  // namespace

CardPtr Card::clone() const {
  CardPtr copy(new Card(*this));
  // A skill is built with a pointer to its card, so the copy receives its skill through setSkill
  // and not just by the member-wise copy.
  if (_skill) copy->setSkill(*_skill);
  return copy;
}

void Card::initAttrById(int configId) {
  setConfigId(configId);
  const auto* row = AllConfig::unit().find(configId);
  if (!row) return base::log::warning("No unit {}", configId);
  load(*row);
  // An existing skill is kept, so loading the card again does not reset its skill experience to 0.
  if (!_skill) _skill.emplace(this).update(configId, 0);
}

void Card::load(const cfg::UnitConfig& row) {
  setName(row.unit_name());
  setGrade(row.card_rank() + 1);
  setMaxGrade(row.card_max_rank() + 1);
  setSalePrice(schema::cardSalePrice(row.id()));
  _level = 1;
  _unit = {.root = row.unit_root(),
           .improveGrade = row.card_improve(),
           .species = row.unit_type(),
           .country = row.country1(),
           .maxLevel = row.max_level(),
           .leadCost = row.lead_cost(),
           .headPic = row.unit_head_pic(),
           .pic = row.unit_pic(),
           .battlePic = row.battle_pic(),
           .canDismantle = row.can_dismantle() > 0,
           .isExpCard = row.is_exp_card() > 0,
           .activeEquipId = row.active_equipment(),
           .groupIndex = row.group(),
           .dubbings = {row.unit_dubbing().begin(), row.unit_dubbing().end()}};
  _melt = _unit.isExpCard ? MeltValue{} : MeltValue::of(row.id());
  _properties = baseRatesOf(AllConfig::unitgrown().at(row.id()));
}

bool Card::update(const proto::Card& record) {
  // Checked before anything is changed, so a refused record leaves the card as it was. It also
  // ensures that _skill exists when it is used below.
  if (!AllConfig::unit().find(record.config_id())) {
    base::log::warning("Skipped card {}: no unit {}", record.id(), record.config_id());
    return false;
  }
  initAttrById(record.config_id());
  setId(record.id());
  _isLeader = record.is_leader();
  _workState = record.state();
  _worn = {};
  _position = record.position();
  setExperience(record.experience());
  _isOnBattle = record.is_active();
  _skill->update(record.config_id(), record.skill_experience());

  _hpLeft.assign(record.card_hp_per().begin(), record.card_hp_per().end());
  if (!getBableIsAlive()) {
    auto& tower = BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE);
    std::erase_if(tower, [this](const FormationEntry& entry) { return entry.card == getId(); });
  }
  return true;
}

int Card::getRandomDubbing() const {
  // 0 stands for a unit without dubbings, as there is nothing to pick from.
  return _unit.dubbings.empty() ? 0 : base::Random::Instance().pick(_unit.dubbings);
}

void Card::setExperience(int64_t experience) {
  _experience = experience;
  _level = getLevelByExp(experience);
}

int Card::getLevelByExp(int64_t experience) const {
  if (experience <= 1) return 1;
  return level_curve::levelReached(AllConfig::cardlevelupexp(), &cfg::CardLevelupExpConfig::level, experience,
                                   getMaxLevel());
}

Card::LevelExp Card::getExpByLeve(int level) const {
  const auto& row = AllConfig::cardlevelupexp().at(level);
  return {row.exp(), row.total_exp()};
}

double Card::getExpPercentByLeve(int level, int64_t experience) const {
  if (level >= getMaxLevel()) return level_curve::kFullPercent;
  // The row of the next level holds the step, so level 4 is measured against row 5. At the maximum
  // level there may be no such row, hence the early return above.
  const auto [step, total] = getExpByLeve(level + 1);
  return level_curve::percentOfStep(step, total, experience);
}

// A card may not pass its player: both at level 30 gives false, even with experience items in the
// package.
bool Card::getEnabledLevelUp() const {
  return _level < getMaxLevel() && _level < player().getLevel() &&
         std::ranges::any_of(kExperienceItems,
                             [](int item) { return package().getPropsNumByConfigId(item) > 0; });
}

int64_t Card::getGainedExpAfterEaten() const {
  return AllConfig::unit().at(getConfigId()).gain_exp() + feedingRowOf(*this).gain_exp();
}

int Card::getCost() const { return feedingRowOf(*this).coin_cost(); }

std::vector<proto::BattleIndex> Card::getBattleFormations() const {
  std::vector<proto::BattleIndex> slots;
  for (const auto& [slot, entries] : BattleFormation::Instance().getAllBattleFormations()) {
    if (std::ranges::count(entries, getId(), &FormationEntry::card) > 0) slots.push_back(slot);
  }
  return slots;
}

int Card::getCardHpperByHpType(HpType type) const {
  // Searched from the back, so the last record of a type wins if there are several. A type without
  // a record counts as full health.
  const auto last = std::ranges::find(_hpLeft.rbegin(), _hpLeft.rend(), type, &proto::CardHp::hp_type);
  return last == _hpLeft.rend() ? kFullRate : last->card_hp_per();
}

}  // namespace client
