/*
 * Replaces random attributes of a piece in two requests. A wash is checked, paid for and rolled,
 * and its results are appended to the piece's own skill list as Replaced candidates, while the
 * attributes they would take over are marked BeReplaced. Accepting copies each candidate over the
 * marked attribute with the same id. A waiting wash is cleared through dropWashCandidates, here
 * and when a piece is graded up, so the candidates of two washes never stand side by side.
 */
#include "standin/equipment/Washing.h"

#include <algorithm>
#include <set>

#include "config/equipment.pb.h"
#include "standin/player/Attributes.h"

namespace standin {
namespace {

using State = proto::EquipResult;
using Attribute = proto::EquipmentAttribute;
using WashReply = proto::EquipXiLianResult;
using AcceptReply = proto::EquipXiLianReplaceResult;

// An attribute marked BeReplaced still counts as washable, so a player may wash again without
// accepting; only the candidates themselves are left out.
bool isWashable(const Attribute& attribute) {
  return attribute.generate_type() == Attribute::Random && attribute.state() != Attribute::Replaced;
}

const cfg::XilianConfig* washRow(const cfg::EquipmentConfig& row, int locks) {
  for (const auto& each : AllConfig::xilian()) {
    if (each.equip_rank() == row.equip_rank() && each.quality() == row.quality() &&
        each.lock_count() == locks)
      return &each;
  }
  return nullptr;
}

// Decides on a wash without changing the piece or the treasury; `costs` holds the full price when
// the result is Ok.
State::State checkWash(Player& player, const proto::Equipment& piece,
                       const google::protobuf::RepeatedField<int32_t>& locked, Rewards& costs) {
  const auto& row = AllConfig::equipment().at(piece.config_id());
  const auto washable = std::ranges::count_if(piece.skill(), isWashable);
  if (washable == 0 || row.xilian_prop() == 0) return State::CanNotXiLian;
  std::set<int> seen;
  for (const int id : locked) {
    const bool known = std::ranges::any_of(
        piece.skill(), [id](const Attribute& each) { return isWashable(each) && each.skill_id() == id; });
    // A lock must name a washable attribute, and naming one twice is refused too, so the number of
    // locks that sets the price is the number of attributes really kept.
    if (!known || !seen.insert(id).second) return State::PropIndexError;
  }
  // With three washable attributes, two locks pass and three are refused, since nothing would be
  // left to wash.
  if (std::ssize(seen) >= washable) return State::CanNotAllLocked;
  const auto* price = washRow(row, locked.size());
  if (!price) return State::NoSuchConfigId;
  costs = rewardsOf(price->consume());
  for (const Reward& cost : costs) {
    if (player.treasury().balance(cost.kind, cost.id) >= cost.count) continue;
    return cost.kind == Reward::Kind::Coin ? State::NotEnoughCurrency : State::NeedMoreItem;
  }
  return State::Ok;
}

}  // namespace

void dropWashCandidates(proto::Equipment& piece) {
  auto& skills = *piece.mutable_skill();
  skills.erase(std::remove_if(skills.begin(), skills.end(),
                              [](const Attribute& each) { return each.state() == Attribute::Replaced; }),
               skills.end());
  for (auto& each : skills) {
    if (each.state() == Attribute::BeReplaced) each.set_state(Attribute::Normal);
  }
}

Washing::Washing(Game& game) : Feature(game) {
  handle(&Washing::wash);
  handle(&Washing::accept);
}

void Washing::wash(Request& request, const proto::EquipXiLian& message) {
  Player& player = request.player;
  proto::Equipment* piece = player.inventory().findEquipment(message.equip_id());
  if (!piece) return request.replyWith<WashReply>(State::NoSuchEquip);
  Rewards costs;
  if (const auto state = checkWash(player, *piece, message.prop_info(), costs); state != State::Ok)
    return request.replyWith<WashReply>(state);
  if (!player.treasury().spend(costs)) return request.replyWith<WashReply>(State::NeedMoreItem);

  // Comes after the payment, so a refused wash leaves the waiting candidates alone, and before the
  // roll, since leftovers would share ids with the new candidates.
  dropWashCandidates(*piece);
  const std::set<int> locked(message.prop_info().begin(), message.prop_info().end());
  // The group draws one kind for every random attribute; the kinds that stay locked are not drawn again.
  std::set<int> keptTypes;
  for (const auto& each : piece->skill()) {
    if (locked.contains(each.skill_id())) keptTypes.insert(each.type());
  }
  auto drawn = rollAttributes(AllConfig::equipment().at(piece->config_id()).xilian_prop(), game.dice());
  std::erase_if(drawn, [&](const Attribute& each) { return keptTypes.contains(each.type()); });

  auto next = drawn.begin();
  // Candidates are appended to the list being walked, so the count is taken first to keep the loop
  // off them. With ids 1, 2 and 3 and 2 locked, two draws go under 1 and 3 and the list grows to
  // five. If the draws run out early, the remaining attributes stay as they are.
  const int count = piece->skill_size();
  for (int index = 0; index < count && next != drawn.end(); ++index) {
    Attribute& old = *piece->mutable_skill(index);
    if (!isWashable(old) || locked.contains(old.skill_id())) continue;
    old.set_state(Attribute::BeReplaced);
    Attribute candidate = *next++;
    candidate.set_skill_id(old.skill_id());
    candidate.set_generate_type(Attribute::Random);
    candidate.set_state(Attribute::Replaced);
    *piece->add_skill() = std::move(candidate);
  }
  player.deeds().add(cfg::WASH_EQUIPMENT);
  request.replyWith<WashReply>(State::Ok);
}

void Washing::accept(Request& request, const proto::EquipXiLianReplace& message) {
  Player& player = request.player;
  proto::Equipment* piece = player.inventory().findEquipment(message.equip_id());
  if (!piece) return request.replyWith<AcceptReply>(State::NoSuchEquip);
  auto& skills = *piece->mutable_skill();
  if (std::ranges::none_of(skills, [](const Attribute& each) { return each.state() == Attribute::Replaced; }))
    return request.replyWith<AcceptReply>(State::CanNotXiLian);
  // Each candidate takes the place of the attribute it replaces, so the order stays.
  for (const auto& candidate : skills) {
    if (candidate.state() != Attribute::Replaced) continue;
    for (auto& old : skills) {
      if (old.state() != Attribute::BeReplaced || old.skill_id() != candidate.skill_id()) continue;
      old.set_type(candidate.type());
      old.set_data(candidate.data());
      old.set_state(Attribute::Normal);
    }
  }
  // Erasing waits until the copying is done, because the loops above walk the same list.
  dropWashCandidates(*piece);
  request.replyWith<AcceptReply>(State::Ok);
}

}  // namespace standin
