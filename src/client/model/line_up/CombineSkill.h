#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/model/item/ItemLists.h"

namespace client {

class CollectionCard;

// A combined skill as the line-up screens explain it: which partners stand on the line-up, its text with
// their names, and how its effect grows with their number.
namespace combine_skill {

// The grey of a partner who is not on the line-up, as rich-text markup takes it.
inline constexpr char kAbsentColour[] = "7500145";

// Whether a card of that general stands on the line-up.
bool isOnLineUp(int unitRoot, const CardList& lineUp);

struct Text {
  bool everyPartnerOnLineUp = true;
  std::string description;  // Rich-text markup.
};
// The skill's description with its partners' names filled in, those not on the line-up in grey.
Text describe(int skillId, const CardList& lineUp);

// How many of the unit's partners stand on the line-up.
int activeCount(int unitId, const CardList& lineUp);

struct Growth {
  std::string count;
  std::string value;
};
// The lines for 2 partners up to the unit's number of partners (at most 5); a count without a row of
// growth leaves its line empty.
std::array<Growth, 4> growth(int unitId);

// The collection entry that draws a partner, marked owned when the player holds a card of him and met
// otherwise; an entry already owned stays owned. Null for a general the book does not list.
std::shared_ptr<CollectionCard> partnerEntry(int unitRoot);

}  // namespace combine_skill
}  // namespace client
