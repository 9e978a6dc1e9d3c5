#include "standin/bag/ExperienceFeed.h"

#include "config/item.pb.h"
#include "protocol/enhance.pb.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

using Reply = proto::EatCardResult;

constexpr int kExperienceItem = 24;
constexpr int kAmount = 2;

// The units fed, by config id, or nothing when one of the entries is not a stack of experience.
std::optional<std::map<int, int64_t>> unitsOf(Player& player, const proto::EatCard& message) {
  std::map<int, int64_t> units;
  for (const auto& entry : message.items()) {
    const proto::Item* stack = player.inventory().findItem(entry.id());
    if (!stack || entry.count() < 1) return std::nullopt;
    const auto& item = AllConfig::item().at(stack->type_id());
    if (item.item_type() != kExperienceItem || item.bonus_size() <= kAmount) return std::nullopt;
    units[item.id()] += entry.count();
  }
  if (units.empty()) return std::nullopt;
  return units;
}

Reply::Error feed(Player& player, const proto::EatCard& message) {
  proto::Card* card = player.inventory().findCard(message.card());
  if (!card) return Reply::NOT_FOUND_CARD;
  const auto units = unitsOf(player, message);
  if (!units) return Reply::NOT_HAS_ENOUGH_ITEM;
  Rewards costs;
  int64_t experience = 0;
  for (const auto& [configId, count] : *units) {
    costs.push_back(Reward::item(configId, count));
    experience += count * AllConfig::item().at(configId).bonus(kAmount);
  }
  if (levelOf(*card) >= player.level()) return Reply::CARD_LEVEL_MAX;
  if (!player.treasury().spend(costs)) return Reply::NOT_HAS_ENOUGH_ITEM;
  // What would carry the card past its lord is lost, as is what would carry it past its grade.
  const int64_t ceiling = experienceAt(player.level());
  addExperience(*card, std::min(experience, std::max<int64_t>(ceiling - card->experience(), 0)));
  player.deeds().add(cfg::LEVEL_UP_CARD);
  return Reply::NO_ERROR_CODE;
}

}  // namespace

ExperienceFeed::ExperienceFeed(Game& game) : Feature(game) { handle(&ExperienceFeed::feed); }

void ExperienceFeed::feed(Request& request, const proto::EatCard& message) {
  request.replyWith<Reply>(standin::feed(request.player, message));
}

}  // namespace standin
