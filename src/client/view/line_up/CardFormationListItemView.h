#pragma once

#include <array>
#include <optional>

#include "client/model/item/ItemLists.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class CardHeadView;
class TipPic;

// One slot of the line-up, or one idle card, in the line-up list: head, name, level, main property, stars
// and worn pieces; an empty slot shows an add marker, a closed one its lock and opening level.
class CardFormationListItemView : public engine::Node {
public:
  static constexpr engine::Size kSize{300, 130};
  static constexpr float kScale = 0.9f;

  CardFormationListItemView();

  // From 1. Also works out whether the slot is open at the player's level.
  void setIndex(int index);
  void setLocked(bool locked);
  void setUnlockLevel(int level);
  void setCard(CardPtr card);
  int getIndex() const { return _index; }
  std::optional<bool> getLocked() const { return _locked; }
  int getUnlockLevel() const { return _unlockLevel; }
  const CardPtr& getCard() const { return _card; }

private:
  void clear();
  void showStars();

  int _index = 0;
  std::optional<bool> _locked;
  int _unlockLevel = 0;
  CardPtr _card;
  engine::Label *_name = nullptr, *_level = nullptr, *_openLevel = nullptr;
  engine::Node *_cardNode = nullptr, *_skillType = nullptr, *_weapon = nullptr, *_armor = nullptr,
               *_accessory = nullptr, *_stars = nullptr;
  engine::Sprite *_levelBadge = nullptr, *_add = nullptr, *_lock = nullptr;
  std::array<engine::Button*, 5> _starButtons{};
  CardHeadView* _head = nullptr;
  TipPic* _tip = nullptr;
  float _starsX = 0;
};

}  // namespace client
