/*
 * Swaps the design row of a piece in place by writing a new config id, so its own id, level and
 * wearer are kept. Both requests follow the same path: find the piece, choose the target row,
 * refuse with a state if there is none, then write the id and refresh the base attributes. Grading
 * up also costs what the combine recipe asks and brings new random attributes, while turning
 * exclusive costs nothing. The piece stays untouched until the last check has passed.
 */
#include "standin/equipment/Recasting.h"

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "standin/equipment/Washing.h"
#include "standin/player/Attributes.h"

namespace standin {
namespace {

using State = proto::EquipResult;
using GradeUpReply = proto::EquipTurnbackResult;
using ExclusiveReply = proto::EquipTurnExclusiveResult;

constexpr int kWeapon = 1;

// Fills `costs` for the caller to spend but takes nothing itself; they are meant for use only when
// the result is Ok. An upgrade id of 0 marks the last grade.
State::State checkGradeUp(Player& player, const proto::Equipment& piece, Rewards& costs) {
  const int next = AllConfig::equipment().at(piece.config_id()).upgrade_equip_id();
  if (next == 0) return State::QualityLimit;
  const auto* recipe = AllConfig::equipmentcombine().find(piece.config_id());
  // Both rows are confirmed here because gradeUp reads the next row with `at` once the price is
  // paid.
  if (!AllConfig::equipment().find(next) || !recipe) return State::NoSuchConfigId;
  costs = rewardsOf(recipe->consume());
  for (const Reward& cost : costs) {
    if (player.treasury().balance(cost.kind, cost.id) >= cost.count) continue;
    return cost.kind == Reward::Kind::Coin ? State::NotEnoughCurrency : State::NeedMoreItem;
  }
  return State::Ok;
}

// Of the rows of the wearer's exclusive design, the one of the piece's grade and quality; null for none.
const cfg::EquipmentConfig* exclusiveRowFor(Player& player, const proto::Equipment& piece) {
  const auto& row = AllConfig::equipment().at(piece.config_id());
  const proto::Card* wearer = player.inventory().findCard(piece.card_id());
  const auto* unit = wearer ? AllConfig::unit().find(wearer->config_id()) : nullptr;
  // No wearer, a piece other than a weapon, a wearer without an exclusive design and a weapon that
  // already has that design all end here with null.
  if (!unit || row.equip_type() != kWeapon || unit->active_equipment() <= 0 ||
      unit->active_equipment() == row.equip_root())
    return nullptr;
  for (const auto& design : AllConfig::equipment()) {
    if (design.equip_root() == unit->active_equipment() && design.equip_rank() == row.equip_rank() &&
        design.quality() == row.quality())
      return &design;
  }
  return nullptr;
}

}  // namespace

Recasting::Recasting(Game& game) : Feature(game) {
  handle(&Recasting::gradeUp);
  handle(&Recasting::turnExclusive);
}

void Recasting::gradeUp(Request& request, const proto::EquipTurnback& message) {
  Player& player = request.player;
  proto::Equipment* piece = player.inventory().findEquipment(message.equip_id());
  if (!piece) return request.replyWith<GradeUpReply>(State::NoSuchEquip);
  Rewards costs;
  if (const auto state = checkGradeUp(player, *piece, costs); state != State::Ok)
    return request.replyWith<GradeUpReply>(state);
  if (!player.treasury().spend(costs)) return request.replyWith<GradeUpReply>(State::NeedMoreItem);

  // A wash left waiting is dropped with the old grade.
  dropWashCandidates(*piece);
  piece->set_config_id(AllConfig::equipment().at(piece->config_id()).upgrade_equip_id());
  // Read again after the id has changed, so the random attributes come from the new grade and not
  // the old one.
  const auto& row = AllConfig::equipment().at(piece->config_id());
  addAttributes(*piece, row.depend_prop(), proto::EquipmentAttribute::Random, game.dice());
  updateBaseAttribute(*piece);
  request.replyWith<GradeUpReply>(State::Ok);
}

void Recasting::turnExclusive(Request& request, const proto::EquipTurnExclusive& message) {
  Player& player = request.player;
  proto::Equipment* piece = player.inventory().findEquipment(message.equip_id());
  if (!piece || !player.inventory().findCard(piece->card_id()))
    return request.replyWith<ExclusiveReply>(State::NoSuchEquip);
  const auto* design = exclusiveRowFor(player, *piece);
  if (!design) return request.replyWith<ExclusiveReply>(State::NoSuchConfigId);
  piece->set_config_id(design->id());
  updateBaseAttribute(*piece);
  request.replyWith<ExclusiveReply>(State::Ok);
}

}  // namespace standin
