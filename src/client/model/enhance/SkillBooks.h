#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/model/item/ItemLists.h"

namespace client {

class Skill;

// The skill books of the skill-up screens: one slot for each grade of book, holding the last stack of that
// grade, and how many of each are chosen. The counts live here, never on the inventory's stacks.
class SkillBooks {
public:
  static constexpr int kSlots = 5;
  static constexpr int kFirstBookId = 21001001;

  struct Entry {
    int id = 0;  // Of the stack.
    int count = 0;
  };

  // Takes the books held now and chooses none of them.
  void reload();

  // Slots count from 1; null for a grade the player holds none of.
  const Props* book(int slot) const;
  int held(int slot) const;
  int chosen(int slot) const;

  // Chooses one more of the slot's book while some are left and the skill still needs experience.
  bool choose(int slot, const Skill& skill);
  // Puts one back; false when none was chosen.
  bool takeBack(int slot);

  int64_t gained() const;
  int64_t cost() const;
  // Never below 0.
  int64_t stillNeeded(const Skill& skill) const;
  bool anyChosen() const { return !entries().empty(); }
  // In the order of the books as the bag lists them.
  std::vector<Entry> entries() const;

  // What the skill's cap stands at, in total experience.
  static int64_t capExperience(const Skill& skill);

private:
  struct Slot {
    PropsPtr book;
    int order = 0;
    int chosen = 0;
  };
  const Slot* slotAt(int slot) const;

  std::array<Slot, kSlots> _slots;
};

}  // namespace client
