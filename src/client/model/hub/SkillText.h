#pragma once

#include <optional>
#include <string>

#include "schema/AllConfig.h"

// Skill descriptions with their numbers filled in, as rich text.
namespace client {

class Card;

// The base value and the ability of a unit's skill at one level.
const cfg::CardSkillFixConfig& skillLevelRow(int unitId, int skillLevel);

// With `showNext` alone, the numbers of the next level; with `steps` too, the present numbers, each followed
// by the one so many levels further on.
std::string formatSkillDesc(const Card& card, bool showNext = false, std::optional<int> steps = std::nullopt);
// A talent's skill; given the next level's row, each number is followed by that row's.
std::string formatSkillDesc(const cfg::CardSkillConfig& skill, const cfg::CardSkillConfig* next = nullptr);
// The attack and hit points that a skill's numbers are worked out from: the card's figures as shown.
double shownAttack(const Card& card);
double shownHp(const Card& card);
// The skill of a unit that the player need not own.
std::string formatSkillDescExt(int unitId, int skillLevel, double attack, double hp);

}  // namespace client
