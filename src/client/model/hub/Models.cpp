/*
 * Creates the features' models from one ordered list and keeps them alive until the hub goes.
 * Other code reaches a model through its own Instance, not through this container, which knows
 * nothing of the types it holds. A logout empties some of the models but destroys none, so
 * references to them stay valid from one session to the next.
 */
#include "client/model/hub/Models.h"

#include "client/model/account/AccountProviders.h"
#include "client/model/account/LoginNews.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FestivalGift.h"
#include "client/model/activity_stage/ActivityStages.h"
#include "client/model/arena/Arena.h"
#include "client/model/bag/BagPropsData.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/model/card_bag/CardSales.h"
#include "client/model/chat/Chat.h"
#include "client/model/draw/CardFlashSale.h"
#include "client/model/draw/Lottery.h"
#include "client/model/draw/Mall.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/enhance/EnhanceSkillUp.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/Surmount.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/friend/Friend.h"
#include "client/model/guide/Guide.h"
#include "client/model/guild/Guild.h"
#include "client/model/home/Home.h"
#include "client/model/hub/OnlineBonus.h"
#include "client/model/hub/Rankings.h"
#include "client/model/intro/Intro.h"
#include "client/model/liveness/Liveness.h"
#include "client/model/login/LoginEntry.h"
#include "client/model/mail/MailBox.h"
#include "client/model/mining/Mining.h"
#include "client/model/notice/Notice.h"
#include "client/model/package/ItemUse.h"
#include "client/model/package/SyncKeeper.h"
#include "client/model/player/AvatarChange.h"
#include "client/model/quest/Quest.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/model/recharge/Pay.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/model/soul/CardSoul.h"
#include "client/model/system/AccountBinding.h"
#include "client/model/system/AwardCode.h"
#include "client/model/system/WechatShare.h"
#include "client/model/talent/Talent.h"
#include "client/model/talent/TalentData.h"
#include "client/model/tower/Bable.h"

namespace client {

template <class... Model>
void Models::make() {
  (_models.push_back(std::make_shared<Model>()), ...);
}

Models::Models() {
  // The calls continue one single order, so moving a name within a call or between calls changes
  // who hears of a message first. SyncKeeper stands at the head and hears of it before the rest.
  make<SyncKeeper, Rankings, OnlineBonus, Home, Guide, BattleFormation, Notice, AccountProviders>();
  make<MailBox, Liveness, ActivityStages, TalentData, Activity>();
  make<Arena, EquipmentReinforce, Achievement, Guild, Chat, BattleReportShare>();
  make<Talent, Scenario, Quest, Shop, Mall, Pay, Bable, Friend, Mining, PvpRankMatch, Enhance>();
  make<AwardCode, AccountBinding, WechatShare, FestivalGift, AvatarChange, CardSales, ItemUse>();
  make<EnhanceSkillUp, EnhancePicks>();
  make<BagPropsData, Lottery, CardFlashSale>();
  make<Surmount>();
  make<CardSoul>();
  // Made last, these are the first to be destroyed.
  make<LoginEntry, Intro, LoginNotices>();
}

// The loop is needed because a vector does not promise the order in which it destroys its
// elements. Popping from the back lets a model still use those made before it while it is being
// destroyed.
Models::~Models() {
  while (!_models.empty()) _models.pop_back();
}

// A new model that keeps data of one player, and is not refilled at login, needs a line here, or
// the next player would see that data.
void Models::forgetSession() {
  MailBox::Instance().reset();
  Activity::Instance().cleanup();
  Achievement::Instance().cleanData();
  Guild::Instance().reset();
  Mall::Instance().clearRebateData();
  Arena::Instance().reset();
}

}  // namespace client
