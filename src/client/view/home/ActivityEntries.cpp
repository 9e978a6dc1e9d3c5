/*
 * Holds the table of event buttons for the home screen and picks those on offer. An entry carries
 * its pictures and its behaviour as functions: isShown decides here whether it enters the list,
 * while open and hasTip are left for the list's owner to call later. The order of the table is the
 * order on screen.
 */
#include "client/view/home/ActivityEntries.h"

#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/activity/DaySurprise.h"
#include "client/model/activity/EventGifts.h"
#include "client/model/activity/Welfare.h"
#include "client/model/draw/Mall.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/player/Player.h"
#include "client/view/home/HomePopups.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTenDrawRebate = 2;

bool isJapanese() { return Localization::getLanguageType() == LanguageType::JPN; }
// Serves the festival gift both as its condition and as its tip, so the button has a dot for as
// long as the gift is valid.
bool hasFestivalGift() { return Activity::Instance().eventGifts().isFestivalGiftValid(); }

// Keeps the activity's id and asks for the time left at each call; an activity with 0 left no
// longer runs.
auto runs(int activityId) {
  return [activityId] { return Activity::Instance().getActivityLeftTime(activityId).leftTime > 0; };
}

// Makes an opener for one tab of the activity hall; the home node handed to it is not needed.
auto hallTab(ActMenu menu) {
  return [menu](Node&) { entryActView(menu); };
}

// Opens the tab only when the feature check passes, so the button may be visible before its
// feature is usable.
void openLevelGifts(Node&) {
  if (gameData().checkSystemOpenCondition(Feature::LevelGifts, true)) entryActView(ActMenu::LEVELUP_BONUS);
}

std::vector<ActivityEntry> allEntries() {
  // Read once per table: the picture and the shown condition keep this state, whereas the tip asks
  // anew at each call.
  const auto levelGifts = welfare::getHasBonusForLevelup();
  // First level 20 gives "#bn_bonusLv_20.png"; without one the name ends in 0. The picture is used
  // for both states, so a press shows by scale alone.
  const std::string levelPicture = fmt::format("#bn_bonusLv_{}.png", levelGifts.firstLevel.value_or(0));
  // Fields go by position: name, picture, pressed picture, isShown, open and, where given, hasTip.
  // An entry without the last uses the default, which shows no tip. Names should stay unique and
  // unchanged, since the list names its sprites by them.
  return {
      {"VipInfo", "#bn_vip0.png", "#bn_vip1.png", [] { return !isJapanese(); },
       hallTab(ActMenu::VIP_PRIVILEGE)},
      {"ChargeBonus", "#bn_leijichongzhi0.png", "#bn_leijichongzhi1.png", runs(ACI_ID_CHARGE_BONUS),
       hallTab(ActMenu::CHARGE_BONUS)},
      {"RebateCard", "#bn_chongzhihaoli0.png", "#bn_chongzhihaoli1.png", runs(ACI_ID_CHARGE_REBATE),
       hallTab(ActMenu::CHARGE_REBATE)},
      {"DaySurprise", "#bn_meirijingxi0.png", "#bn_meirijingxi1.png",
       [] { return Activity::Instance().daySurprise().isDaySurpriseValid(); }, home_popups::openDaySurprise,
       [] { return Activity::Instance().daySurprise().getCanFetchSurpriseBonus(); }},
      {"FestivalGift", "img/home/bn_festivalGift0.png", "img/home/bn_festivalGift1.png", hasFestivalGift,
       home_popups::openFestivalGift, hasFestivalGift},
      {"Rebate", "#bn_miandan0.png", "#bn_miandan1.png",
       [] { return !isJapanese() && Mall::Instance().isShowRebateView(kTenDrawRebate); },
       hallTab(ActMenu::REBATE_TEN), [] { return Mall::Instance().hasTenLotteryRebateReward(); }},
      {"Exchange", "#bn_duihuanhuodong0.png", "#bn_duihuanhuodong1.png", runs(ACI_ID_EXCHANGE),
       hallTab(ActMenu::EXCHANGE)},
      {"MoneyConsume", "#bn_money_consume0.png", "#bn_money_consume1.png", runs(ACI_ID_CONSUME_MONEY),
       hallTab(ActMenu::MONEY_CONSUME)},
      {"ActList", "#bn_act_list0.png", "#bn_act_list1.png",
       [] { return !Activity::Instance().schedule().getHomeActData().empty(); },
       [](Node&) { home_popups::openNoticeBoard(); }},
      {"FirstCharge", "#bn_shou_chong0.png", "#bn_shou_chong1.png",
       [] { return player().getRechargeMoneyCount() < 1; }, [](Node&) { home_popups::openFirstRecharge(); }},
      {"CardReplace", "#bn_replaceCard0.png", "#bn_replaceCard1.png", runs(ACT_ID_CARD_REPLACE),
       hallTab(ActMenu::CARD_REPLACE)},
      {"BigWheel", "#bn_dazhuanpan0.png", "#bn_dazhuanpan1.png", runs(ACT_ID_BIG_WHEEL),
       hallTab(ActMenu::BIG_WHEEL)},
      {"QuickMoney", "#bn_caiyuangungun0.png", "#bn_caiyuangungun1.png", runs(ACT_ID_QUICK_MONEY),
       hallTab(ActMenu::QUICK_MONEY)},
      {"BonusLevelUp", levelPicture, levelPicture, [levelGifts] { return !levelGifts.isAllClaimed; },
       openLevelGifts, [] { return welfare::getHasBonusForLevelup().isClaimable; }},
  };
}

}  // namespace

// The result is a snapshot: an activity that ends later stays in it until this is called again.
// Erasing keeps the order of the rest.
std::vector<ActivityEntry> getValidActItems() {
  auto entries = allEntries();
  std::erase_if(entries, [](const ActivityEntry& entry) { return !entry.isShown(); });
  return entries;
}

}  // namespace client
