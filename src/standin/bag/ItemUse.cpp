#include "standin/bag/ItemUse.h"

#include "config/item.pb.h"
#include "config/talent.pb.h"
#include "protocol/bag.pb.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Reply = proto::UseItemResultS2C;
// An effect either refuses and changes nothing, or gives what that many items give.
using Effect = Reply::Error (*)(Player&, const cfg::ItemConfig&, int count);

Reply::Error grantBonus(Player& player, const cfg::ItemConfig& item, int count) {
  if (item.bonus_size() != 3) return Reply::ERROR_ITEM;
  player.treasury().grant(times({Reward::from(item.bonus())}, count));
  return Reply::NO_ERROR_CODE;
}

// A box gives its drop once for every box opened; one without a drop gives its bonus.
Reply::Error openBox(Player& player, const cfg::ItemConfig& item, int count) {
  if (item.item_drop() <= 0) return grantBonus(player, item, count);
  for (int opened = 0; opened < count; ++opened) player.treasury().grantDrop(item.item_drop());
  return Reply::NO_ERROR_CODE;
}

// The bonus counts days, which follow on from those that are left.
Reply::Error extendVip(Player& player, const cfg::ItemConfig& item, int count) {
  if (item.bonus_size() != 3) return Reply::ERROR_ITEM;
  auto& vip = *player.state().mutable_vip_state();
  const int64_t from = std::max(vip.end_time(), player.game().clock().now());
  vip.set_end_time(from + int64_t{item.bonus(2)} * count * base::kDay);
  return Reply::NO_ERROR_CODE;
}

Reply::Error fillTalentBank(Player& player, const cfg::ItemConfig& item, int count) {
  const auto& bank = player.state().talent();
  const bool isFull =
      bank.talent_point() >= AllConfig::bank_levelup_time().at(bank.talent_bank()).max_point();
  return isFull ? Reply::TANLENT_BANK_FULL : grantBonus(player, item, count);
}

// The buff is known by its item, and lasts for the next raid.
Reply::Error boostRaid(Player& player, const cfg::ItemConfig& item, int count) {
  using Info = proto::FighterBuffers::Info;
  if (count != 1) return Reply::NOT_HAS_ENOUGH_ITEM;
  auto& buffs = findOrAdd(*player.state().mutable_append_buffer()->mutable_info(), &Info::fight_type,
                          &Info::set_fight_type, proto::PVP_NORMAL);
  if (contains(buffs.buff_id(), item.id())) return Reply::ITEM_TYPE_NOT_ALLOW;
  buffs.add_buff_id(item.id());
  return Reply::NO_ERROR_CODE;
}

// The bonus counts hours, which are added to any that are left.
Reply::Error protectFromRaids(Player& player, const cfg::ItemConfig& item, int count) {
  auto& raids = player.part<proto::PlayerPVPBaseInfo>();
  const int64_t from = std::max(raids.protecttime(), player.game().clock().now());
  raids.set_protecttime(from + Reward::from(item.bonus()).count * count * base::kHour);
  return Reply::NO_ERROR_CODE;
}

// By item type.
const std::map<int, Effect> kEffects = {
    {7, openBox},            // A locked box.
    {8, grantBonus},         // Stamina.
    {9, grantBonus},         // Tokens.
    {12, grantBonus},        // A bank note.
    {13, extendVip},         // A VIP card.
    {14, openBox},           // Boxes of items,
    {15, openBox},           // of cards,
    {16, openBox},           // and of equipment.
    {18, protectFromRaids},  // A truce sign.
    {21, fillTalentBank},    // Talent points.
    {25, grantBonus},        // A level's gift box.
    {26, boostRaid},         // War drums.
};

Reply::Error useStack(Player& player, int stackId, int count) {
  const proto::Item* stack = player.inventory().findItem(stackId);
  if (!stack) return Reply::NOT_FOUND_ITEM;
  if (count < 1 || count > stack->count()) return Reply::NOT_HAS_ENOUGH_ITEM;
  const auto& item = AllConfig::item().at(stack->type_id());
  const auto effect = kEffects.find(item.item_type());
  if (effect == kEffects.end()) return Reply::ITEM_TYPE_NOT_ALLOW;
  if (player.level() < item.required_level()) return Reply::PLAYER_LEVEL_LIMIT;

  Rewards costs = {Reward::item(item.id(), count)};
  if (item.item_use() > 0) costs.push_back(Reward::item(item.item_use(), count));
  if (!player.treasury().canAfford(costs)) return Reply::NOT_HAS_ENOUGH_KEY;
  const Reply::Error result = effect->second(player, item, count);
  if (result == Reply::NO_ERROR_CODE) std::ignore = player.treasury().spend(costs);
  return result;
}

}  // namespace

ItemUse::ItemUse(Game& game) : Feature(game) { handle(&ItemUse::use); }

void ItemUse::use(Request& request, const proto::UseItemC2S& message) {
  request.replyWith<Reply>(useStack(request.player, message.item(), message.count()));
}

}  // namespace standin
