#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/model/battle/CardOwnerType.h"
#include "client/model/item/Equipment.h"
#include "client/model/item/Item.h"
#include "client/model/item/MeltValue.h"
#include "client/model/item/Skill.h"
#include "protocol/formation_state.pb.h"

namespace client {

// A general's card: one that the player owns, or one made from a unit row to be shown.
class Card : public Item {
public:
  using WorkState = proto::Card::WorkState;
  using HpType = proto::CardHp::Type;
  static constexpr HpType CardHpTypeBable = proto::CardHp::BableType;

  struct LevelExp {
    int64_t exp = 0;  // The step up to the level.
    int64_t totalExp = 0;
  };
  struct Property {
    int64_t value = 0;
    bool isRate = false;
  };

  Card() = default;
  explicit Card(int configId) { initAttrById(configId); }
  Card& operator=(const Card&) = delete;
  // A card of its own, with a skill of its own, that wears the same pieces.
  CardPtr clone() const;

  // Loads the unit row at level 1. An id without a row is logged, and only the id is kept.
  void initAttrById(int configId);
  // Takes the server's record and leaves the slots empty for the inventory to fill. A record without a unit
  // row is logged and changes nothing.
  bool update(const proto::Card& record);

  int getUnitRoot() const { return _unit.root; }
  int getImproveGrade() const { return _unit.improveGrade; }
  int getSpecies() const { return _unit.species; }
  void setSpecies(int troopType) { _unit.species = troopType; }
  int getCountry() const { return _unit.country; }
  int getLeadCost() const { return _unit.leadCost; }
  int getUnitHeadPic() const { return _unit.headPic; }
  int getUnitPic() const { return _unit.pic; }
  int getBattlePic() const { return _unit.battlePic; }
  bool getCanDismantled() const { return _unit.canDismantle; }
  bool getIsExpCard() const { return _unit.isExpCard; }
  // The root of the general's exclusive weapon, or 0.
  int getActiveEquipId() const { return _unit.activeEquipId; }
  // The group within which the card exchange may replace it, or 0.
  int getGroupIndex() const { return _unit.groupIndex; }
  const std::vector<int>& getDubbings() const { return _unit.dubbings; }
  // 0 for a card without a voice.
  int getRandomDubbing() const;

  int getLevel() const { return _level; }
  void setLevel(int level) { _level = level; }
  int getMaxLevel() const { return _unit.maxLevel; }
  int64_t getExperience() const { return _experience; }
  // Also sets the level.
  void setExperience(int64_t experience);
  int getLevelByExp(int64_t experience) const;
  LevelExp getExpByLeve(int level) const;
  // How much of the step from that level to the next the experience covers, from 0 to 100.
  double getExpPercentByLeve(int level, int64_t experience) const;
  // Below both its cap and the player's level, with an experience item in the bag.
  bool getEnabledLevelUp() const;

  // Null until a unit row is loaded.
  Skill* getSkill() { return _skill ? &*_skill : nullptr; }
  const Skill* getSkill() const { return _skill ? &*_skill : nullptr; }
  void setSkill(const Skill& skill) { _skill = Skill(skill, this); }

  // Null for an empty slot.
  const EquipmentPtr& getEquipment(EquipmentType slot) const { return _worn.at(slot - 1); }
  void setEquipment(EquipmentType slot, EquipmentPtr piece) { _worn.at(slot - 1) = std::move(piece); }
  const EquipmentPtr& getWeapon() const { return getEquipment(EquipmentTypeWeapon); }
  const EquipmentPtr& getArmor() const { return getEquipment(EquipmentTypeArmor); }
  const EquipmentPtr& getAccessory() const { return getEquipment(EquipmentTypeAccessory); }

  // The stats include what the card wears, and follow its config id.
  double getStrength() const { return getStrengthByLevel(_level); }
  double getIntelligence() const { return getIntelligenceByLevel(_level); }
  double getDominance() const { return getDominanceByLevel(_level); }
  virtual double getHp() const { return getHpByLevel(_level); }
  double getAttack() const { return getAttackByLevel(_level); }
  double getStrengthByLevel(int level) const;
  double getIntelligenceByLevel(int level) const;
  double getDominanceByLevel(int level) const;
  double getHpByLevel(int level) const;
  double getAttackByLevel(int level) const;
  // A rounded stat or a rate. Throws for a type that is not among kShownProperties.
  Property getPropertyByType(int type) const { return getPropertyByTypeAndLevel(type, _level); }
  Property getPropertyByTypeAndLevel(int type, int level) const;
  // The card's own rates, and the sums over what it wears.
  const Properties& getProperties() const { return _properties; }
  int64_t getEquipPropertyByType(int type) const;
  StatBonus getEquipStatBonus(PropertyType stat) const;

  // Feeding this card to another: the experience it gives, and the coins that costs.
  int64_t getGainedExpAfterEaten() const;
  int getCost() const;
  // Melting it; all 0 for an experience card.
  int getCardSoulCost() const { return _melt.cost; }
  CurrencyType getCardSoulGainType() const { return _melt.currencyType; }
  int getCardSoulGain() const { return _melt.gain; }

  // The saved formations that hold the card.
  std::vector<proto::BattleIndex> getBattleFormations() const;
  bool getHasBattleFormation() const { return !getBattleFormations().empty(); }
  // Whether any saved formation holds it; setIsOnBattle has no say in this.
  bool getIsOnBattle() const { return getHasBattleFormation(); }

  // Its place in the current attack formation, which Package::sortingCards keeps up to date.
  bool isInAttackFormation() const { return _isOnBattle; }
  void setIsOnBattle(bool isOnBattle) { _isOnBattle = isOnBattle; }
  virtual bool getIsBoss() const { return _isLeader; }
  virtual void setIsBoss(bool isLeader) { _isLeader = isLeader; }
  int getPosition() const { return _position; }
  void setPosition(int cell) { _position = cell; }

  // Its cell in the formation being edited or fought with.
  virtual int getPos() const { return _pos; }
  virtual void setPos(int cell) { _pos = cell; }
  CardOwnerType getOwnerType() const { return _ownerType; }
  void setOwnerType(CardOwnerType ownerType) { _ownerType = ownerType; }

  WorkState getWorkState() const { return _workState; }
  void setWorkState(WorkState state) { _workState = state; }
  // Whether it stands in a mine.
  bool getCradIsWorkState() const { return _workState != proto::Card::MINE_NONE; }

  // What is left of its hit points in that mode, in 1/10000.
  int getCardHpperByHpType(HpType type) const;
  bool getBableIsAlive() const { return getCardHpperByHpType(CardHpTypeBable) > 0; }

  // How ready it is for a star-up, for the order of the star-up list.
  enum class Readiness { Ready = 1, MaterialShort = 3 };
  Readiness getSurmountFlag() const { return _surmountFlag; }
  void setSurmountFlag(Readiness flag) { _surmountFlag = flag; }

  // Marks of the formation editor and of the mine's card picker.
  bool tempSelected = false;
  bool isWorker = false;

protected:
  // The copy's skill still names the original; `clone` sees to that.
  Card(const Card&) = default;

private:
  // What was read from the unit row; a bare setConfigId leaves it as it is.
  struct Unit {
    int root = 0;
    int improveGrade = 0;
    int species = 1;
    int country = 1;
    int maxLevel = 1;
    int leadCost = 0;
    int headPic = 0;
    int pic = 0;
    int battlePic = 0;
    bool canDismantle = false;
    bool isExpCard = false;
    int activeEquipId = 0;
    int groupIndex = 0;
    std::vector<int> dubbings;
  };

  void load(const cfg::UnitConfig& row);
  double withEquipment(PropertyType stat, double value) const;

  Unit _unit;
  MeltValue _melt;
  Properties _properties{};
  int _level = 1;
  int64_t _experience = 0;
  std::optional<Skill> _skill;
  std::array<EquipmentPtr, kEquipmentTypes.size()> _worn;
  bool _isOnBattle = false;
  bool _isLeader = false;
  int _position = 0;
  int _pos = 0;
  CardOwnerType _ownerType = CardOwnerType::Self;
  WorkState _workState = proto::Card::MINE_NONE;
  std::vector<proto::CardHp> _hpLeft;
  Readiness _surmountFlag = Readiness::MaterialShort;
};

}  // namespace client
