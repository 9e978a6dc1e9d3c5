/*
 * Rolls a stage's drops and settles a win against the player's treasury, stage book and deeds.
 */
#include "standin/campaign/Spoils.h"

#include "standin/battle/Army.h"
#include "standin/campaign/StageBook.h"
#include "standin/core/Game.h"

namespace standin {
namespace {

Rewards rollLoot(Player& player, const cfg::StageConfig& stage) {
  google::protobuf::RepeatedField<int32_t> drops;
  // First drops come on top of the ordinary ones, and only while the stage is still unpassed.
  if (!StageBook(player).isPassed(stage.id())) drops = stage.first_drop();
  for (int index = 0; index < stage.drop_size(); ++index) {
    // Each drop is rolled by itself, so several or none may fall. The rates must match the drops
    // index by index.
    if (player.game().dice().chance(stage.drop_rate().at(index) / kFullRate)) drops.Add(stage.drop(index));
  }
  return rewardsOfDrops(drops, player.level());
}

}  // namespace

Rewards settleWin(Player& player, const cfg::StageConfig& stage) {
  StageBook book(player);
  if (!player.treasury().spend(Reward::of(Reward::Kind::Stamina, book.staminaCost(stage))))
    throw std::logic_error("a stage was entered without the stamina");
  // Must precede pass, which marks the stage as passed and would cost the player the first drops.
  const Rewards loot = rollLoot(player, stage);
  book.useTry(stage);
  book.pass(stage);

  player.treasury().grant(loot);
  player.treasury().grant(
      {Reward::coins(stage.stage_coin()), Reward::of(Reward::Kind::Experience, stage.stage_char_exp())});
  if (isOfCampaign(stage)) player.deeds().add(isElite(stage) ? cfg::WIN_ELITE_STAGE : cfg::WIN_NORMAL_STAGE);
  return loot;
}

}  // namespace standin
