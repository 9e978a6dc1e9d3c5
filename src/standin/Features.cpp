#include "standin/Features.h"

#include "standin/activity/Activities.h"
#include "standin/activity/CardSwaps.h"
#include "standin/activity/DayGifts.h"
#include "standin/activity/Exchanges.h"
#include "standin/activity/GrowthFund.h"
#include "standin/activity/LevelGifts.h"
#include "standin/activity/Meals.h"
#include "standin/activity/Milestones.h"
#include "standin/activity/Missions.h"
#include "standin/activity/MoneyTree.h"
#include "standin/activity/Rebates.h"
#include "standin/activity/SignIn.h"
#include "standin/activity/VipGifts.h"
#include "standin/activity/VipPacks.h"
#include "standin/activity/Wheels.h"
#include "standin/arena/Arena.h"
#include "standin/bag/Combines.h"
#include "standin/bag/ExperienceFeed.h"
#include "standin/bag/ItemCells.h"
#include "standin/bag/ItemSale.h"
#include "standin/bag/ItemUse.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Reviews.h"
#include "standin/boss/Bosses.h"
#include "standin/campaign/Chests.h"
#include "standin/campaign/StageFights.h"
#include "standin/campaign/StageTries.h"
#include "standin/card_bag/Sales.h"
#include "standin/chat/Chats.h"
#include "standin/draw/Draws.h"
#include "standin/enhance/SkillUps.h"
#include "standin/enhance/Surmounts.h"
#include "standin/equipment/Dressing.h"
#include "standin/equipment/Smithy.h"
#include "standin/expedition/Raids.h"
#include "standin/friend/Friends.h"
#include "standin/gift/Gifts.h"
#include "standin/guild/GuildStages.h"
#include "standin/guild/Guilds.h"
#include "standin/login/Nicknames.h"
#include "standin/login/StarterGift.h"
#include "standin/lord/Lords.h"
#include "standin/lord/Regeneration.h"
#include "standin/mail/Mails.h"
#include "standin/mining/Mines.h"
#include "standin/notice/Notices.h"
#include "standin/ranking/Ladder.h"
#include "standin/ranking/Rankings.h"
#include "standin/ranking/Roster.h"
#include "standin/recharge/Recharge.h"
#include "standin/recharge/TopRecharger.h"
#include "standin/shop/Stores.h"
#include "standin/soul/Refinery.h"
#include "standin/talent/TalentBank.h"
#include "standin/task/Achievements.h"
#include "standin/task/Liveness.h"
#include "standin/task/Tasks.h"
#include "standin/tower/Tower.h"

namespace standin {

std::vector<std::unique_ptr<Feature>> makeFeatures(Game& game) {
  std::vector<std::unique_ptr<Feature>> features;
  features.push_back(std::make_unique<Lords>(game));
  features.push_back(std::make_unique<Regeneration>(game));
  features.push_back(std::make_unique<Nicknames>(game));
  features.push_back(std::make_unique<StarterGift>(game));
  features.push_back(std::make_unique<Gifts>(game));
  features.push_back(std::make_unique<Notices>(game));
  features.push_back(std::make_unique<ItemUse>(game));
  features.push_back(std::make_unique<Sales>(game));
  features.push_back(std::make_unique<Draws>(game));
  features.push_back(std::make_unique<Dressing>(game));
  features.push_back(std::make_unique<Smithy>(game));
  features.push_back(std::make_unique<ItemSale>(game));
  features.push_back(std::make_unique<ItemCells>(game));
  features.push_back(std::make_unique<Combines>(game));
  features.push_back(std::make_unique<ExperienceFeed>(game));
  features.push_back(std::make_unique<SkillUps>(game));
  features.push_back(std::make_unique<Surmounts>(game));
  features.push_back(std::make_unique<Formations>(game));
  features.push_back(std::make_unique<Reviews>(game));
  features.push_back(std::make_unique<StageFights>(game));
  features.push_back(std::make_unique<StageTries>(game));
  features.push_back(std::make_unique<Chests>(game));
  features.push_back(std::make_unique<Stores>(game));
  features.push_back(std::make_unique<Refinery>(game));
  features.push_back(std::make_unique<Recharge>(game));
  features.push_back(std::make_unique<Activities>(game));
  features.push_back(std::make_unique<Missions>(game));
  features.push_back(std::make_unique<DayGifts>(game));
  features.push_back(std::make_unique<SignIn>(game));
  features.push_back(std::make_unique<Meals>(game));
  features.push_back(std::make_unique<LevelGifts>(game));
  features.push_back(std::make_unique<Exchanges>(game));
  features.push_back(std::make_unique<Rebates>(game));
  features.push_back(std::make_unique<Milestones>(game));
  features.push_back(std::make_unique<VipGifts>(game));
  features.push_back(std::make_unique<VipPacks>(game));
  features.push_back(std::make_unique<GrowthFund>(game));
  features.push_back(std::make_unique<MoneyTree>(game));
  features.push_back(std::make_unique<Wheels>(game));
  features.push_back(std::make_unique<CardSwaps>(game));
  features.push_back(std::make_unique<Roster>(game));
  features.push_back(std::make_unique<Rankings>(game));
  features.push_back(std::make_unique<TopRecharger>(game));
  features.push_back(std::make_unique<Bosses>(game));
  features.push_back(std::make_unique<TalentBank>(game));
  features.push_back(std::make_unique<Tasks>(game));
  features.push_back(std::make_unique<Liveness>(game));
  features.push_back(std::make_unique<Achievements>(game));
  features.push_back(std::make_unique<Friends>(game));
  features.push_back(std::make_unique<Mails>(game));
  features.push_back(std::make_unique<Mines>(game));
  features.push_back(std::make_unique<Guilds>(game));
  features.push_back(std::make_unique<GuildStages>(game));
  features.push_back(std::make_unique<Chats>(game));
  features.push_back(std::make_unique<Ladder>(game));
  features.push_back(std::make_unique<Arena>(game));
  features.push_back(std::make_unique<Raids>(game));
  features.push_back(std::make_unique<Tower>(game));
  return features;
}

}  // namespace standin
