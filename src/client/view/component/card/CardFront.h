#pragma once

#include <array>

#include "base/Weak.h"
#include "client/model/item/Item.h"
#include "client/view/component/card/JobMarks.h"
#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

namespace client {

// The front of a general's card, anchored at its centre.
class CardFront : public engine::Node {
public:
  CardFront();

  void show(const cfg::UnitConfig& unit);
  void showCountry(int country);
  void showSubRank(const cfg::UnitConfig& unit);
  // The light behind a general of rank 4 or 5.
  void showGlow(int rank);

  // The lit star of a slot from 1, hidden above the card's rank. Null for a slot that the card lacks.
  engine::Node* getStar(int slot) const;
  engine::BitmapLabel& getSubRankLabel() const { return *_subRank; }

private:
  void showStars(int rank, int maxRank);

  engine::Sprite* _cardAvatarBg = nullptr;
  engine::Sprite* _cardAvatar = nullptr;
  engine::Sprite* _cardBottomBg = nullptr;
  engine::Sprite* _jobBg = nullptr;
  engine::BitmapLabel* _cardName = nullptr;
  engine::BitmapLabel* _subRank = nullptr;
  engine::Node* _starRow = nullptr;
  std::array<engine::Node*, 4> _countries{};
  std::array<base::Weak<engine::Node>, kTopGrade> _stars;
  JobMarks _jobs;
};

}  // namespace client
