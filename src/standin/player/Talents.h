#pragma once

#include <cstdint>
#include <optional>

namespace Trelvonic::Protocol {
class Talent;
}

namespace standin {

class Player;

// What the learned level of a common talent gives; 0 while it is not learned.
int talentBonus(const Player& player, int root);

// The level at which a talent stands: the highest one learned, else where it starts; 0 for no such talent.
int currentTalentOf(const Trelvonic::Protocol::Talent& bank, int root);
// The points of every level below each talent's current one, in one tree or in all of them.
int64_t talentPointsLearned(const Trelvonic::Protocol::Talent& bank, std::optional<int> tree = std::nullopt);
// Those and the points paid for the rises under way.
int64_t talentPointsSpent(const Trelvonic::Protocol::Talent& bank);

}  // namespace standin
