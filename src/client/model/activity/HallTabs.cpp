/*
 * Decides which tabs the hall shows by walking a fixed table and calling each row's condition, and
 * tells which tabs deserve a tip. Nothing is cached: the list is rebuilt at each call, so it
 * follows the language, the rebates and the running activities of that moment.
 */
#include "client/model/activity/HallTabs.h"

#include <algorithm>
#include <functional>

#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FreeMeal.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/activity/Welfare.h"
#include "client/model/draw/Mall.h"

namespace client {
namespace {

constexpr char kLimitedBadge[] = "#act_xianshi.png";

bool isJapanese() { return Localization::getLanguageType() == LanguageType::JPN; }
bool always() { return true; }
bool notJapanese() { return !isJapanese(); }

// The slot is a template argument so that each instance is a plain function without parameters, as
// the table's isShown pointer needs. The language is tested first, so the mall is not asked in
// Japanese.
template <int Slot>
bool offersRebate() {
  return !isJapanese() && Mall::Instance().isShowRebateView(Slot);
}

template <int ActivityId>
bool runs() {
  return Activity::Instance().getActivityLeftTime(ActivityId).leftTime > 0;
}

struct TabRow {
  ActMenu menu;
  const char* picture;
  const char* badge;
  bool (*isShown)();
};

// The order of the rows is the order of the strip, so moving a row also moves the positions that
// getArrayIndexByMenuId returns.
const TabRow kTabs[] = {
    {ActMenu::ARMY, "#act_bn_1.png", nullptr, always},
    {ActMenu::REBATE_ONE, "#act_bn_8.png", kLimitedBadge, offersRebate<1>},
    {ActMenu::REBATE_TEN, "#act_bn_9.png", kLimitedBadge, offersRebate<2>},
    {ActMenu::MONEY_CONSUME, "#act_bn_16.png", nullptr, runs<ACI_ID_CONSUME_MONEY>},
    {ActMenu::CHARGE_REBATE, "#act_bn_12.png", nullptr, runs<ACI_ID_CHARGE_REBATE>},
    {ActMenu::CHARGE_BONUS, "#act_bn_14.png", nullptr, runs<ACI_ID_CHARGE_BONUS>},
    {ActMenu::ZHONG_QIU, "#act_bn_11.png", nullptr, runs<ACI_ID_MID_AUTUMN>},
    {ActMenu::EXCHANGE, "#act_bn_10.png", nullptr, runs<ACI_ID_EXCHANGE>},
    {ActMenu::BIG_WHEEL, "#act_bn_17.png", nullptr, runs<ACT_ID_BIG_WHEEL>},
    {ActMenu::CARD_REPLACE, "#act_bn_18.png", nullptr, runs<ACT_ID_CARD_REPLACE>},
    {ActMenu::QUICK_MONEY, "#act_bn_19.png", nullptr, runs<ACT_ID_QUICK_MONEY>},
    {ActMenu::MONEY_TREE, "#act_bn_7.png", nullptr, always},
    {ActMenu::VIP_SIGNIN, "#act_bn_6.png", nullptr, notJapanese},
    {ActMenu::GROW_PLAN, "#act_bn_5.png", nullptr, notJapanese},
    {ActMenu::DAILY_SIGNIN, "#act_bn_3.png", nullptr, always},
    {ActMenu::LEVELUP_BONUS, "#act_bn_2.png", nullptr, always},
    {ActMenu::VIP_PRIVILEGE, "#act_bn_15.png", nullptr, notJapanese},
    {ActMenu::BOSS, "#act_bn_4.png", nullptr, always},
    {ActMenu::ARENA, "#act_bn_13.png", nullptr, always},
};

}  // namespace

std::vector<HallTab> getMenusArray() {
  std::vector<HallTab> tabs;
  for (const TabRow& row : kTabs) {
    if (!row.isShown()) continue;
    // A null badge must become an empty optional, because a std::string cannot be built from a
    // null pointer.
    tabs.push_back({row.menu, row.picture, row.badge ? std::optional<std::string>(row.badge) : std::nullopt});
  }
  return tabs;
}

// Hidden rows take no position: with both rebates hidden, MONEY_CONSUME is 2, right after ARMY.
// The fallback of 1 is ARMY's own position, since that tab is always shown. A position fits only a
// list built under the same conditions, so one kept from earlier may point at another tab.
int getArrayIndexByMenuId(ActMenu menu) {
  const auto tabs = getMenusArray();
  const auto found = std::ranges::find(tabs, menu, &HallTab::menu);
  return found == tabs.end() ? 1 : static_cast<int>(found - tabs.begin()) + 1;
}

// Looks only at what can be claimed, not at whether the tab is shown now.
bool hasHallTip(ActMenu menu) {
  Activity& activity = Activity::Instance();
  switch (menu) {
    case ActMenu::ARMY: return activity.meal().getIsCanEatPatty();
    case ActMenu::LEVELUP_BONUS: return welfare::getHasBonusForLevelup().isClaimable;
    case ActMenu::DAILY_SIGNIN: return !activity.signIn().getIsAlreadySigned();
    case ActMenu::GROW_PLAN: return welfare::getCanFetchGrowBonus();
    case ActMenu::VIP_SIGNIN: return welfare::getCanFetchVipGif();
    case ActMenu::BOSS: return activity.bosses().getBossTipFlag();
    // A new tab has no tip until it gets a case of its own above.
    default: return false;
  }
}

}  // namespace client
