#pragma once

#include <cstdint>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class Card;
}

namespace standin {

int levelOf(const proto::Card& card);
// The total at which a card reaches the level.
int64_t experienceAt(int cardLevel);
// What would lift the card beyond the top level of its grade is lost.
void addExperience(proto::Card& card, int64_t amount);
// The level that the card's skill has reached, within its own level and its grade's top.
int skillLevelOf(const proto::Card& card);

}  // namespace standin
