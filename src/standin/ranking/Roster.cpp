/*
 * Founds a fixed set of made-up players when the server starts, unless a player without a user is
 * already there. For each table row, raise() sets the level, VIP standing and ladder place, and
 * recruit() then draws cards to fit that level, so raise() has to run first. One dice with a fixed
 * seed serves the whole loop, so the order of the rows and the number of draws shape the later
 * line-ups.
 */
#include "standin/ranking/Roster.h"

#include "config/card.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "standin/core/Tables.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

struct Rival {
  const char* name;
  int level;
  int vipLevel;
  int ladderPlace;
};

constexpr Rival kRivals[] = {
    {"江东猛虎", 62, 7, 2},  {"卧龙听雨", 59, 5, 1},  {"铜雀春深", 57, 9, 4},  {"西凉铁骑", 54, 4, 3},
    {"白衣渡江", 51, 6, 6},  {"煮酒论剑", 47, 2, 5},  {"洛水惊鸿", 44, 5, 8},  {"赤壁东风", 41, 0, 7},
    {"单骑千里", 38, 3, 10}, {"辕门神射", 33, 1, 9},  {"锦帆游侠", 29, 0, 12}, {"南中藤甲", 26, 2, 11},
    {"草庐闲客", 22, 0, 13}, {"许都小吏", 17, 1, 14}, {"涿郡屠户", 12, 0, 15}, {"织席少年", 7, 0, 16},
};

// The same roster on every server, whatever its own seed.
constexpr uint64_t kSeed = 184;
constexpr int kGoldPerYuan = 10;
constexpr int kLowestTopRank = 3;
constexpr int kLevelsPerRank = 15;
constexpr int kGradesPerRoot = 100;
constexpr int kLevelSpread = 4;
// In the order of filling, with the leader's cell first. The length also caps a line-up at eight
// cards, however many slots the level unlocks.
constexpr int kCells[] = {13, 14, 9, 10, 5, 6, 12, 15};

std::vector<const cfg::UnitConfig*> famousGenerals() {
  std::vector<const cfg::UnitConfig*> generals;
  for (const auto& unit : AllConfig::unit()) {
    // Rows of rank 0 alone are taken, because recruit() works out the rank itself.
    if (unit.card_rank() == 0 && unit.card_max_rank() >= kLowestTopRank && unit.group() > 0)
      generals.push_back(&unit);
  }
  return generals;
}

void raise(Player& player, const Rival& rival) {
  const int vipExperience = vipRow(rival.vipLevel).vip_exp();
  player.state().set_nick_name(rival.name);
  player.state().mutable_money_history()->set_total_recharge_money(vipExperience / kGoldPerYuan);
  player.common().set_score(1);
  player.common().set_level(rival.level);
  // The level ranking sorts by experience, so this has to agree with the level set above.
  player.common().set_experience(AllConfig::charlevel().at(rival.level).totalexp());
  player.common().set_vip_level(rival.vipLevel);
  player.common().set_vip_exp(vipExperience);
  // Sent once the level is set, so that handlers read the new one.
  player.game().notify(&Feature::onLevelUp, player);
  player.deeds().set(cfg::LADDER_PLACE, rival.ladderPlace);
}

// Draws as many different generals as the player may field. The first leads, and is the avatar.
void recruit(Player& player, std::vector<const cfg::UnitConfig*> generals, base::Dice& dice) {
  const int slots = AllConfig::charlevel().at(player.level()).unit_slot_unlock();
  proto::BattleFormation lineUp;
  for (int slot = 0; slot < std::min<int>(slots, std::ssize(kCells)) && !generals.empty(); ++slot) {
    const cfg::UnitConfig* general = dice.pick(generals);
    // The list is this call's own copy: a general cannot appear twice in one line-up, but two
    // rivals may both field him.
    std::erase(generals, general);
    // Level 62 gives 62 / 15 = 4 and level 7 gives 0, capped at the card's own highest rank. Ids
    // count ranks from 1, so root 12 at rank 3 becomes 12 * 100 + 3 + 1 = 1204.
    const int rank = std::min(player.level() / kLevelsPerRank, general->card_max_rank());
    proto::Card& card = player.inventory().addCard(general->unit_root() * kGradesPerRoot + rank + 1);
    // Cards trail the player by four levels at most. The lowest rival is level 7, so the level
    // asked for stays at 3 or above.
    addExperience(card, experienceAt(player.level() - dice.between(0, kLevelSpread)));
    card.set_is_active(true);
    card.set_is_leader(slot == 0);
    card.set_position(kCells[slot]);
    if (slot == 0) player.common().set_avatar(general->unit_root());
    // The leader is also the card lent to friends in the tower.
    if (slot == 0) player.state().mutable_bable_info()->set_helper_card_id(card.id());

    auto& place = *lineUp.add_cards();
    place.set_card(card.id());
    place.set_pos(kCells[slot]);
    place.set_leader(slot == 0);
  }
  // The same line-up is saved under three indexes; each pass changes the id and adds another copy.
  for (const auto index :
       {proto::BATTLE_INDEX_NORMAL_1, proto::BATTLE_INDEX_PVP, proto::BATTLE_INDEX_RANK_MATCH}) {
    lineUp.set_id(index);
    *player.state().mutable_battle()->add_battle() = lineUp;
  }
}

}  // namespace

void Roster::onStart() {
  // Rivals are created with an empty user, so finding one means that the roster was founded
  // before.
  if (std::ranges::any_of(game.players().all(), [](const Player* player) { return player->user().empty(); }))
    return;
  base::Dice dice(kSeed);
  const auto generals = famousGenerals();
  for (const Rival& rival : kRivals) {
    // A rival whose name is taken is left out and draws nothing, which shifts the draws of those
    // after it.
    if (game.players().findByNickname(rival.name)) continue;
    Player& player = game.createPlayer("");
    raise(player, rival);
    recruit(player, generals, dice);
  }
}

}  // namespace standin
