/*
 * Holds a tentative choice of skill books and works out the experience it would give and its
 * price. The slots are empty until reload fills them from the bag, so nothing can be chosen before
 * that. Choosing and taking back only move the counts, and the sums are worked out from these at
 * each call.
 */
#include "client/model/enhance/SkillBooks.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/item/Skill.h"
#include "client/model/package/Package.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"

namespace client {

void SkillBooks::reload() {
  _slots = {};
  const PropsList books = package().getSkillBooks();
  for (int index = 0; index < std::ssize(books); ++index) {
    // Grade 3 lands at index 2; books of a grade outside the slots are skipped.
    const int grade = books[index]->getGrade();
    if (grade < 1 || grade > kSlots) continue;
    _slots[grade - 1] = {books[index], index, 0};
  }
}

const SkillBooks::Slot* SkillBooks::slotAt(int slot) const {
  if (slot < 1 || slot > kSlots || !_slots[slot - 1].book) return nullptr;
  return &_slots[slot - 1];
}

const Props* SkillBooks::book(int slot) const {
  const Slot* held = slotAt(slot);
  return held ? held->book.get() : nullptr;
}

int SkillBooks::held(int slot) const {
  const Slot* held = slotAt(slot);
  return held ? held->book->getCount() : 0;
}

int SkillBooks::chosen(int slot) const {
  const Slot* held = slotAt(slot);
  return held ? held->chosen : 0;
}

bool SkillBooks::choose(int slot, const Skill& skill) {
  // The last book may overshoot: with 150 experience lacking and books of 100, two can be chosen
  // and the third is refused.
  if (!slotAt(slot) || chosen(slot) >= held(slot) || stillNeeded(skill) <= 0) return false;
  ++_slots[slot - 1].chosen;
  return true;
}

bool SkillBooks::takeBack(int slot) {
  // An invalid or empty slot counts as 0 chosen, so this also guards the index below.
  if (chosen(slot) < 1) return false;
  --_slots[slot - 1].chosen;
  return true;
}

int64_t SkillBooks::gained() const {
  int64_t sum = 0;
  for (const Slot& slot : _slots)
    if (slot.book) sum += int64_t{slot.book->getSkillExp()} * slot.chosen;
  return sum;
}

int64_t SkillBooks::cost() const {
  int64_t sum = 0;
  for (const Slot& slot : _slots) {
    if (!slot.book || slot.chosen == 0) continue;
    const auto* row = AllConfig::item().find(slot.book->getConfigId());
    // A book without a config row adds nothing to the price.
    sum += int64_t{row ? row->skill_cost() : 0} * slot.chosen;
  }
  return sum;
}

int64_t SkillBooks::capExperience(const Skill& skill) {
  const auto* row = AllConfig::skillexp().find(skill.getMaxLevel());
  // Without a row the cap equals the present experience, so nothing is needed and no book can be
  // chosen.
  return row ? row->total_exp() : skill.getExperience();
}

int64_t SkillBooks::stillNeeded(const Skill& skill) const {
  return std::max<int64_t>(capExperience(skill) - skill.getExperience() - gained(), 0);
}

std::vector<SkillBooks::Entry> SkillBooks::entries() const {
  std::vector<const Slot*> chosen;
  for (const Slot& slot : _slots)
    if (slot.book && slot.chosen > 0) chosen.push_back(&slot);
  // The slots run by grade; the index noted in reload brings back the bag's order.
  std::ranges::sort(chosen, {}, &Slot::order);
  std::vector<Entry> list;
  for (const Slot* slot : chosen) list.push_back({slot->book->getId(), slot->chosen});
  return list;
}

}  // namespace client
