#pragma once

#include <cstdint>
#include <string>

#include "base/Weak.h"
#include "client/model/item/Item.h"

namespace client {

class Card;

// The skill of a card. It never stands above its card's level.
class Skill : public Item {
public:
  explicit Skill(const Card* card = nullptr);
  // The same skill on another card.
  Skill(const Skill& other, const Card* card);

  // The card's level must be set first.
  void update(int cardConfigId, int64_t experience);
  // A monster's skill, which has no levels.
  void initBySkillId(int skillId);

  const Card* getCard() const { return _card.get(); }
  int getLevel() const { return _level; }
  int getMaxLevel() const { return _maxLevel; }
  int64_t getExperience() const { return _experience; }
  // Also sets the level.
  void setExperience(int64_t experience);
  int getLevelByExp(int64_t experience) const;
  // How much of the step from that level to the next the experience covers, from 0 to 100.
  double getExpPercentByLeve(int level, int64_t experience) const;

  // The picture of the cells it reaches.
  int getRangeResId() const { return _rangeResId; }
  // With its markers; formatSkillDesc fills them in.
  const std::string& getDescription() const { return _description; }
  int getSkillRatio() const { return _ratio; }

private:
  base::Weak<const Card> _card;
  int _level = 0;
  int _maxLevel = 0;
  int64_t _experience = 0;
  int _rangeResId = 0;
  std::string _description;
  int _ratio = 0;
};

}  // namespace client
