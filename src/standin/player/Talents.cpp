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

}  // namespace standin
