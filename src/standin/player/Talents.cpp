/*
 * Works out from a player's learned talents which level of a talent counts, what it gives and how
 * many points have gone into it. The levels of a talent form a chain through next_id, beginning at
 * its start_id.
 */
#include "standin/player/Talents.h"

#include "config/talent.pb.h"
#include "standin/player/Player.h"

namespace standin {

using schema::AllConfig;

int talentBonus(const Player& player, int root) {
  for (const int learned : player.state().talent().talent_list()) {
    const auto& talent = AllConfig::talent().at(learned);
    if (talent.talent_root() == root) return AllConfig::talentskill().at(talent.skill()).para();
  }
  return 0;
}

int currentTalentOf(const proto::Talent& bank, int root) {
  int current = 0;
  for (const int learned : bank.talent_list()) {
    // Learned ids that the table does not have are passed over. The order of the list does not
    // matter, since a higher level replaces a lower one found earlier.
    const auto* row = AllConfig::talent().find(learned);
    if (row && row->talent_root() == root &&
        (!current || row->level() > AllConfig::talent().at(current).level()))
      current = learned;
  }
  if (current) return current;
  const auto* start = AllConfig::talent_initial_id().find(root);
  return start ? start->start_id() : 0;
}

int64_t talentPointsLearned(const proto::Talent& bank, std::optional<int> tree) {
  int64_t spent = 0;
  for (const auto& start : AllConfig::talent_initial_id()) {
    const auto* current = AllConfig::talent().find(currentTalentOf(bank, start.id()));
    if (!current || (tree && current->type() != *tree)) continue;
    // Pays for the levels from the start up to, but not including, the current one. In a chain
    // priced 2, 3 and 4, standing at the third level has cost 2 + 3 = 5. A talent still at its
    // start costs 0.
    for (int id = start.start_id(); id && id != current->id(); id = AllConfig::talent().at(id).next_id())
      spent += AllConfig::talent().at(id).talent_point();
  }
  return spent;
}

// A rise names the level that it reaches; it was paid at the price of the level before.
int64_t talentPointsSpent(const proto::Talent& bank) {
  int64_t spent = talentPointsLearned(bank);
  for (const auto& rise : bank.talent_up()) {
    // Looks for the level whose successor is the one named: if a level priced 3 leads to the one
    // being reached, 3 is added. The test for 0 keeps a rise without an id from matching the last
    // level of a chain.
    const auto* from = AllConfig::talent().findIf([&](const cfg::TalentConfig& level) {
      return level.next_id() != 0 && level.next_id() == rise.talent_id();
    });
    if (from) spent += from->talent_point();
  }
  return spent;
}

}  // namespace standin
