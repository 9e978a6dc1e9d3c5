/*
 * Prepares players on the server for tests. A Preset holds one function that edits a player, and
 * each modifier wraps it in a longer one, so edits run in the order they are chained, and only
 * once prepare is called. veteran builds on fresh in this way, then adds currencies, cards,
 * equipment and items. The rows come from the AllConfig tables, which must be loaded before
 * prepare runs.
 */
#include "support/standin/Players.h"

#include <fmt/format.h>

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/guide.pb.h"
#include "config/item.pb.h"
#include "config/player.pb.h"
#include "config/skill.pb.h"
#include "config/vip.pb.h"
#include "standin/campaign/StageBook.h"
#include "standin/core/Tables.h"
#include "standin/login/Nicknames.h"
#include "standin/login/StarterGift.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "standin/task/Tasks.h"

namespace support::players {
namespace {

using schema::AllConfig;
using standin::Player;
using standin::Reward;
using Kind = Reward::Kind;

constexpr int kVeteranLevel = 35;
constexpr int kVeteranVipLevel = 3;
constexpr int kVeteranCardLevel = 30;
constexpr int kVeteranStage = 1020031;
constexpr int kStackSize = 20;
constexpr int kFirstBagItem = 20000000;
constexpr int kCardChip = 3;
constexpr int kEquipmentChip = 4;
// 关羽, 张飞, 黄忠, 诸葛亮 and 华佗 join the starter in these cells.
constexpr std::pair<int, int> kLineUp[] = {
    {12050203, 13}, {12050303, 14}, {12050603, 5}, {12050403, 6}, {14040403, 4}};
constexpr int kReserves[] = {11050101, 13050202, 14050201, 11040102, 11030101, 14010101};

void raiseTo(Player& player, int level) {
  // The table holds totals, so only the difference is granted: with a total of 5000 and 1200
  // already earned, 3800. The player is expected to be below that total.
  const int64_t lacking = AllConfig::charlevel().at(level).totalexp() - player.common().experience();
  player.treasury().grant(Reward::of(Kind::Experience, lacking));
}

void passUpTo(Player& player, int stage) {
  standin::StageBook book(player);
  // The recursion walks back along pre_stage until it meets 0 or a stage already passed, then
  // passes the stages on its way out, so the earliest is passed first.
  if (stage == 0 || book.isPassed(stage)) return;
  const auto& row = AllConfig::stage().at(stage);
  passUpTo(player, row.pre_stage());
  book.pass(row);
}

void recruit(Player& player) {
  // This does not create a formation: the player must already have one.
  auto& formation = *player.state().mutable_battle()->mutable_battle(0);
  for (const auto& [unit, cell] : kLineUp) {
    proto::Card& card = player.inventory().addCard(unit);
    card.set_is_active(true);
    // The cell is stored both on the card and in the formation below, and the two must agree.
    card.set_position(cell);
    auto& place = *formation.add_cards();
    place.set_card(card.id());
    place.set_pos(cell);
  }
  // Runs over all cards so that the starter is raised too, and before the reserves are added,
  // which therefore keep the experience they come with.
  for (auto& card : *player.state().mutable_card()->mutable_card()) {
    standin::addExperience(card, standin::experienceAt(kVeteranCardLevel));
  }
  for (const int unit : kReserves) player.inventory().addCard(unit);
}

// One three-star piece of each design; they go to the line-up until its slots are filled.
void arm(Player& player) {
  std::map<int, int> wornBySlot;
  for (const auto& row : AllConfig::equipment()) {
    if (row.equip_rank() != 2 || row.quality() != 0) continue;
    proto::Equipment& piece = player.inventory().addEquipment(row.id());
    // The count before the increment is the wearer's index: the first piece of a type goes to card
    // 0, the next to card 1.
    const int wearer = wornBySlot[row.equip_type()]++;
    // The line-up is the starter at index 0 plus the five of kLineUp, so indexes 0 to 5 wear a
    // piece, and the seventh piece of a type stays in the bag.
    if (wearer <= std::ssize(kLineUp))
      player.inventory().equip(*player.state().mutable_card()->mutable_card(wearer), piece);
  }
}

// Of the chips, only the first few kinds.
void fillBag(Player& player) {
  std::map<int, int> kindsByType;
  for (const auto& row : AllConfig::item()) {
    const bool isChip = row.item_type() == kCardChip || row.item_type() == kEquipmentChip;
    // The count goes up only for chips that pass the id test, so the first three kinds of each
    // chip type are kept and the fourth is skipped.
    if (row.id() < kFirstBagItem || (isChip && ++kindsByType[row.item_type()] > 3)) continue;
    player.treasury().grant(Reward::item(row.id(), kStackSize));
  }
}

}  // namespace

Preset Preset::with(Edit edit) const {
  // The new function takes a copy of prepare, so the preset it was made from stays as it was and
  // can be reused.
  return {[first = prepare, edit = std::move(edit)](Player& player) {
    first(player);
    edit(player);
  }};
}

Preset Preset::named(std::string nickname) const {
  return with([nickname](Player& player) { player.state().set_nick_name(nickname); });
}

Preset Preset::atLevel(int level) const {
  return with([level](Player& player) { raiseTo(player, level); });
}

Preset Preset::passedUpTo(int stage) const {
  return with([stage](Player& player) {
    passUpTo(player, stage);
    standin::Tasks::claimDoneMainTasks(player);
  });
}

Preset Preset::withAllStarsOf(int chapter) const {
  return with([chapter](Player& player) {
    for (const auto& stage : AllConfig::stage()) {
      // Stages passed on the way to an earlier one return at once. Whatever leads to the chapter
      // is passed as well.
      if (stage.chapter_id() == chapter && standin::typeOf(stage) == standin::StageType::Normal)
        passUpTo(player, stage.id());
    }
    standin::Tasks::claimDoneMainTasks(player);
  });
}

Preset newcomer() {
  // An empty function rather than none, because prepare is called without a check and an empty
  // std::function would throw.
  return {[](Player&) {}};
}

Preset fresh() {
  return {[](Player& player) {
    player.state().set_nick_name(player.game().feature<standin::Nicknames>().randomName());
    standin::StarterGift::give(player, standin::initData(standin::InitData::FirstStarterDrop));
    // Each pass overwrites the step, so the id of the table's last row remains.
    for (const auto& guide : AllConfig::guide()) player.state().set_newbird_step(guide.id());
  }};
}

Preset veteran() {
  return fresh().atLevel(kVeteranLevel).passedUpTo(kVeteranStage).with([](Player& player) {
    player.common().set_vip_level(kVeteranVipLevel);
    player.common().set_vip_exp(standin::vipRow(kVeteranVipLevel).vip_exp());
    player.treasury().grant({Reward::coins(1000000), Reward::gold(10000)});
    for (const Kind kind : {Kind::Loyalty, Kind::Soul, Kind::RankPoint, Kind::GuildPoint, Kind::TowerPoint}) {
      player.treasury().grant(Reward::of(kind, 5000));
    }
    // recruit must come before arm, which picks the wearers by their place in the card list.
    recruit(player);
    arm(player);
    fillBag(player);
  });
}

void surmountMaterials(Player& player) {
  for (const auto& card : player.state().card().card()) {
    const auto* recipe = card.is_active() ? AllConfig::combinesummary().find(card.config_id()) : nullptr;
    if (!recipe) continue;
    for (const auto& entry : recipe->consume()) {
      // The first number of an entry selects the kind, the third is the amount: 6, id, 5 grants
      // ten of that item, and 4 with an amount of 1000 grants 2000 coins. Entries of other kinds
      // are passed over.
      if (entry.array(0) == 6) player.treasury().grant(Reward::item(entry.array(1), 2 * entry.array(2)));
      if (entry.array(0) == 4) player.treasury().grant(Reward::coins(2 * entry.array(2)));
    }
  }
}

std::string lineUpText(const standin::Player& player) {
  std::string cards;
  for (const auto& formation : player.state().battle().battle()) {
    if (formation.id() != proto::BATTLE_INDEX_NORMAL_1) continue;
    for (const auto& place : formation.cards())
      cards += fmt::format(" card_pos {{ card: {} pos: {} leader: {} }}", place.card(), place.pos(),
                           place.leader());
  }
  // Doubled braces print as single ones, so a player without such a formation yields "cards { }".
  return fmt::format("cards {{{} }}", cards);
}

}  // namespace support::players
