/*
 * Owns the models of the activity hall as one set and hands out references to them. The set is
 * built with the service and replaced as a whole at logout, which resets every part at once. Calls
 * from other models are passed on to the part concerned, and the red dot is gathered from several
 * parts and the welfare offers. After a successful gift reply, a notification asks for the tips to
 * be refreshed.
 */
#include "client/model/activity/Activity.h"

#include "client/common/EventType.h"
#include "client/framework/Net.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/model/activity/ArcheryLottery.h"
#include "client/model/activity/CardExchange.h"
#include "client/model/activity/DaySurprise.h"
#include "client/model/activity/DrawRebate.h"
#include "client/model/activity/EventExchange.h"
#include "client/model/activity/EventGifts.h"
#include "client/model/activity/FreeMeal.h"
#include "client/model/activity/GrowthFund.h"
#include "client/model/activity/LevelGifts.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/activity/QuickMoney.h"
#include "client/model/activity/VipGifts.h"
#include "client/model/activity/VipPacks.h"
#include "client/model/activity/Welfare.h"
#include "client/model/boss/BossFight.h"
#include "client/model/hub/Costs.h"
#include "client/model/package/ReplySyncs.h"
#include "engine/core/NotificationCenter.h"

namespace client {
namespace {

constexpr int kMoneyTreeCostType = 13;

// By now a day's gift has been applied, whether or not its popup was still there to do it.
void updateTipAfterGift(int messageId, const schema::Message& reply) {
  // The handler is connected to dispatched messages in general, so the id is tested before the
  // reply's result is looked at. A refused gift posts nothing.
  const bool isGift = messageId == PbMsgId<proto::QueryDrawCardRebateResultS2C> ||
                      messageId == PbMsgId<proto::FestivalGiftResultS2C>;
  if (isGift && isSuccess(reply)) engine::notifications().post(EventType::UPDATE_TIP);
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so a part that uses another must
// be declared below it.
struct Activity::Parts : base::Owner {
  Parts() { net().afterDispatch.connect(this, updateTipAfterGift); }

  ActivitySchedule schedule;
  ActivityMissions missions;
  FreeMeal meal;
  LevelGifts levelGifts;
  MonthlySignIn signIn;
  VipGifts vipGifts;
  VipPacks vipPacks;
  GrowthFund growthFund;
  EventExchange exchange;
  // Takes the schedule above, which therefore has to exist first and outlive it.
  EventGifts eventGifts{schedule};
  DaySurprise daySurprise;
  DrawRebate drawRebate;
  BossList bosses;
  BossFight bossFight;
  MoneyTree moneyTree;
  QuickMoney quickMoney;
  ArcheryLottery archery;
  CardExchange cardExchange;
  std::map<int, int64_t> moneyTreeCosts = costsByUse(kMoneyTreeCostType);
};

Activity::Activity() : _parts(std::make_unique<Parts>()) {}
// Defined here because the unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
Activity::~Activity() = default;

// The new set is fully built before the old one is destroyed, so for a moment both exist.
// References obtained from the accessors before this call must not be used after it.
void Activity::cleanup() { _parts = std::make_unique<Parts>(); }

ActivitySchedule& Activity::schedule() { return _parts->schedule; }
ActivityMissions& Activity::missions() { return _parts->missions; }
FreeMeal& Activity::meal() { return _parts->meal; }
LevelGifts& Activity::levelGifts() { return _parts->levelGifts; }
MonthlySignIn& Activity::signIn() { return _parts->signIn; }
VipGifts& Activity::vipGifts() { return _parts->vipGifts; }
VipPacks& Activity::vipPacks() { return _parts->vipPacks; }
GrowthFund& Activity::growthFund() { return _parts->growthFund; }
EventExchange& Activity::exchange() { return _parts->exchange; }
EventGifts& Activity::eventGifts() { return _parts->eventGifts; }
DaySurprise& Activity::daySurprise() { return _parts->daySurprise; }
DrawRebate& Activity::drawRebate() { return _parts->drawRebate; }
BossList& Activity::bosses() { return _parts->bosses; }
BossFight& Activity::bossFight() { return _parts->bossFight; }
MoneyTree& Activity::moneyTree() { return _parts->moneyTree; }
QuickMoney& Activity::quickMoney() { return _parts->quickMoney; }
ArcheryLottery& Activity::archery() { return _parts->archery; }
CardExchange& Activity::cardExchange() { return _parts->cardExchange; }
const std::map<int, int64_t>& Activity::getAllMoneyTreeCost() const { return _parts->moneyTreeCosts; }

// One reason is enough, and the checks stop at the first that holds. The sign-in counts while it
// is still undone, the others while something can be taken.
bool Activity::getHasNewTip() {
  return meal().getIsCanEatPatty() || welfare::getHasBonusForLevelup().isClaimable ||
         !signIn().getIsAlreadySigned() || welfare::getCanFetchGrowBonus() || welfare::getCanFetchVipGif();
}

void Activity::checkActivityMsg() {
  // Comes before the new queries. ActivityMissions pairs bargain replies with days by order alone,
  // so a day left over from before a reconnect would be credited with a later reply.
  missions().forgetRequests();
  signIn().askForMonthRegister();
  bosses().askForBossFight();
  meal().askForCanEatPatty();
}

void Activity::initActMissionState(const proto::ActivityMissionInfos& push) {
  missions().initActMissionState(push);
}

void Activity::askForMonthRegister() { signIn().askForMonthRegister(); }

void Activity::updateExchangeTimesLimit(const proto::ExchangeRecords& daily) {
  exchange().updateExchangeTimesLimit(daily);
}

void Activity::setDaySurpriseRebateData(const proto::DrawCardRebateList& records) {
  daySurprise().setDaySurpriseRebateData(records);
}

// The times come from a static function, so the answer does not depend on the current set of
// parts.
int Activity::getEatPattyTime(int position) const { return FreeMeal::getEatPattyTime(position); }

}  // namespace client
