#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/Service.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/activity/ActivitySchedule.h"
#include "client/model/boss/BossList.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class DrawCardRebateList;
class ExchangeRecords;
}  // namespace Trelvonic::Protocol

namespace client {

class ActivityMissions;
class ArcheryLottery;
class BossFight;
class CardExchange;
class DaySurprise;
class DrawRebate;
class EventExchange;
class EventGifts;
class FreeMeal;
class GrowthFund;
class LevelGifts;
class MonthlySignIn;
class VipGifts;
class MoneyTree;
class QuickMoney;
class VipPacks;

// The activity hall and every time-limited event. Screens work with its parts, which last until logout;
// the offers that need no state are in Welfare.h and CardReplacement.h.
class Activity : public base::Service<Activity> {
public:
  Activity();
  ~Activity();

  ActivitySchedule& schedule();
  ActivityMissions& missions();
  FreeMeal& meal();
  LevelGifts& levelGifts();
  MonthlySignIn& signIn();
  VipGifts& vipGifts();
  VipPacks& vipPacks();
  GrowthFund& growthFund();
  EventExchange& exchange();
  EventGifts& eventGifts();
  DaySurprise& daySurprise();
  DrawRebate& drawRebate();
  BossList& bosses();
  BossFight& bossFight();
  MoneyTree& moneyTree();
  QuickMoney& quickMoney();
  ArcheryLottery& archery();
  CardExchange& cardExchange();

  // The red dot of the bottom bar's activity button.
  bool getHasNewTip();
  // The gold that each of the day's shakes costs, from 1.
  const std::map<int, int64_t>& getAllMoneyTreeCost() const;

  // At every login and reconnect.
  void checkActivityMsg();
  // At logout: everything starts afresh.
  void cleanup();

  // What the other models ask and feed.
  ActivityRun getActivityLeftTime(int activityId) { return schedule().getActivityLeftTime(activityId); }
  void initActivityOpenState(const proto::ActivityStateS2C& push) { schedule().initActivityOpenState(push); }
  void initActMissionState(const proto::ActivityMissionInfos& push);
  void askForMonthRegister();
  void updateExchangeTimesLimit(const proto::ExchangeRecords& daily);
  void setDaySurpriseRebateData(const proto::DrawCardRebateList& records);
  int getEatPattyTime(int position) const;
  const BossWindows& getBossOpenTime() { return bosses().getBossOpenTime(); }

private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace client
