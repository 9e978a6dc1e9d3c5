/*
 * Turns skill books into skill experience on one card. The request's books are checked and summed
 * by config id, then priced, paid for in one `spend` with their coins, and at last credited up to
 * the card's cap. A refusal returns before anything is changed.
 */
#include "standin/enhance/SkillUps.h"

#include <algorithm>
#include <map>

#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

using Reply = proto::UpdateCardSkillExperienceResult;
using State = proto::CardResult::State;

constexpr int kSkillBook = 10;
constexpr int kExperience = 2;

// The cap is the total experience of the lower of two levels: a unit maximum of 10 on a level 7
// card reads row 7. A missing row gives 0, which `raise` then refuses as already reached.
int64_t capOf(const proto::Card& card) {
  const int top = std::min(AllConfig::unit().at(card.config_id()).skill_level_max(), levelOf(card));
  const auto* row = AllConfig::skillexp().find(top);
  return row ? row->total_exp() : 0;
}

State raise(Player& player, const proto::UpdateCardSkillExperience& message) {
  proto::Card* card = player.inventory().findCard(message.card_id());
  if (!card || !AllConfig::unit().find(card->config_id())) return proto::CardResult::NoSuchCardId;
  // Books by config id, since the same stack may be named twice.
  std::map<int, int64_t> books;
  for (const auto& entry : message.book()) {
    const proto::Item* stack = player.inventory().findItem(entry.id());
    if (!stack || entry.count() < 1) return proto::CardResult::NoSuchItem;
    const auto* row = AllConfig::item().find(stack->type_id());
    // The size check also covers the read of `bonus(kExperience)` further down.
    if (!row || row->item_type() != kSkillBook || row->bonus_size() <= kExperience)
      return proto::CardResult::NoSuchItem;
    // Entries of 3 and 4 for one stack become 7, which is then compared with what the player owns.
    books[row->id()] += entry.count();
  }
  if (books.empty()) return proto::CardResult::NoSuchItem;
  const int64_t cap = capOf(*card);
  // Checked before payment, so no books are used up on a full skill.
  if (card->skill_experience() >= cap) return proto::CardResult::SkillCouldNotGrowup;

  Rewards costs;
  int64_t experience = 0, coins = 0;
  for (const auto& [configId, count] : books) {
    if (player.inventory().itemCount(configId) < count) return proto::CardResult::NeedMoreItem;
    const auto& row = AllConfig::item().at(configId);
    costs.push_back(Reward::item(configId, count));
    experience += count * row.bonus(kExperience);
    coins += count * row.skill_cost();
  }
  // Coins are checked apart from the payment to give their own result word, as a failed `spend`
  // reports missing items.
  if (player.treasury().balance(Reward::Kind::Coin) < coins) return proto::CardResult::NeedMoreCoin;
  costs.push_back(Reward::coins(coins));
  if (!player.treasury().spend(costs)) return proto::CardResult::NeedMoreItem;
  // With a cap of 1000, 900 held and 250 gained, the card ends at 1000.
  card->set_skill_experience(std::min(card->skill_experience() + experience, cap));
  player.deeds().add(cfg::LEVEL_UP_SKILL);
  return proto::CardResult::Ok;
}

}  // namespace

SkillUps::SkillUps(Game& game) : Feature(game) { handle(&SkillUps::raise); }

void SkillUps::raise(Request& request, const proto::UpdateCardSkillExperience& message) {
  // The qualified name reaches the free function; plain `raise` would find this member.
  request.replyWith<Reply>(standin::raise(request.player, message));
}

}  // namespace standin
