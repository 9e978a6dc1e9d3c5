#include "standin/equipment/Forge.h"

#include "config/equipment.pb.h"
#include "standin/player/Attributes.h"

namespace standin {
namespace {

using Reply = proto::EquipStrengthenResult;
using State = proto::EquipResult;
using Operation = proto::EquipStrengthen;

// Coins for the step from `level` to the next; below 0 when there is none.
int64_t levelCost(int equipType, int level) {
  const auto* row = AllConfig::equipmentimprovecost().find(level);
  if (!row) return -1;
  switch (equipType) {
    case 1: return row->weapon_cost();
    case 2: return row->armor_cost();
    case 3: return row->decoration_cost();
    default: return -1;
  }
}

struct Outcome {
  int levels = 0;
  int criticals = 0;
  State::State refusal = State::Ok;  // Why the first level could not be paid.
};

// Pays for one level after another, as long as `once` allows and nothing stops it.
Outcome raise(Player& player, proto::Equipment& piece, bool once, base::Dice& dice) {
  Outcome outcome;
  const int type = AllConfig::equipment().at(piece.config_id()).equip_type();
  while (true) {
    const int64_t cost = levelCost(type, piece.level());
    State::State stop = State::Ok;
    if (cost < 0 || piece.level() >= player.level())
      stop = State::EquipLevelMax;
    else if (player.treasury().balance(Reward::Kind::Coin) < cost)
      stop = State::NotEnoughCurrency;
    if (stop != State::Ok) {
      if (outcome.levels == 0) outcome.refusal = stop;
      break;
    }
    if (!player.treasury().spend(Reward::coins(cost))) break;
    piece.set_level(piece.level() + 1);
    ++outcome.levels;
    // A critical strike adds a level that costs nothing, within the player's level.
    if (dice.chance(Forge::kCriticalChance) && piece.level() < player.level() &&
        levelCost(type, piece.level()) >= 0) {
      piece.set_level(piece.level() + 1);
      ++outcome.criticals;
    }
    if (once) break;
  }
  if (outcome.levels > 0) updateBaseAttribute(piece);
  return outcome;
}

}  // namespace

Forge::Forge(Game& game) : Feature(game) { handle(&Forge::strengthen); }

void Forge::strengthen(Request& request, const proto::EquipStrengthen& message) {
  Player& player = request.player;
  Outcome total;
  if (message.op_type() == Operation::StrengthenCardEquipment) {
    const proto::Card* card = player.inventory().findCard(message.target_id());
    if (!card) return request.replyWith<Reply>(State::NoSuchEquip);
    total.refusal = State::NoSuchEquip;
    // The order in which the card detail adds up what the raise will cost.
    for (const int id : {card->weapon(), card->adornment(), card->armor()}) {
      proto::Equipment* piece = player.inventory().findEquipment(id);
      if (!piece) continue;
      const Outcome one = raise(player, *piece, false, game.dice());
      total.levels += one.levels;
      total.criticals += one.criticals;
      if (total.levels == 0) total.refusal = one.refusal;
    }
  } else if (message.op_type() == Operation::StrengthenOnce ||
             message.op_type() == Operation::StrengthenNoLimit) {
    proto::Equipment* piece = player.inventory().findEquipment(message.target_id());
    if (!piece) return request.replyWith<Reply>(State::NoSuchEquip);
    total = raise(player, *piece, message.op_type() == Operation::StrengthenOnce, game.dice());
  } else {
    return request.replyWith<Reply>(State::UNKNOWN);
  }
  if (total.levels == 0) return request.replyWith<Reply>(total.refusal);
  // However many levels one request pays for, it is one strengthening.
  player.deeds().add(cfg::STRENGTHEN_EQUIPMENT);
  Reply reply;
  reply.set_state(State::Ok);
  if (total.criticals > 0) reply.set_crtical_times(total.criticals);
  request.reply(std::move(reply));
}

}  // namespace standin
