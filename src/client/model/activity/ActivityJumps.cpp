/*
 * Turns an activity id into the screen that serves it, and checks that rewards will fit before
 * they are taken. Ids with a tab in the activity hall are looked up in a table first; the rest go
 * through a switch to other screens. The space check stops at the first full place and offers the
 * player a way there to tidy up.
 */
#include "client/model/activity/ActivityJumps.h"

#include <map>

#include "client/common/Consts.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/item.pb.h"

namespace client {
namespace {

constexpr int kRewardTalentPoint = 21;
constexpr int kTidyQuestionZ = 9000;

// Several ids may share a tab: 5008 and 5009 both open the money tree. An id listed here never
// reaches the switch in gotoViewByActId.
const std::map<int, ActMenu> kHallTabs{
    {ACI_ID_CHARGE_REBATE, ActMenu::CHARGE_REBATE},
    {ACI_ID_GROW_PLAN, ActMenu::GROW_PLAN},
    {ACI_ID_EXCHANGE, ActMenu::EXCHANGE},
    {ACI_ID_ARMY, ActMenu::ARMY},
    {ACI_ID_CHARGE_BONUS, ActMenu::CHARGE_BONUS},
    {ACI_ID_CONSUME_MONEY, ActMenu::MONEY_CONSUME},
    {ACI_ID_MONEY_TREE_DISCOUNT, ActMenu::MONEY_TREE},
    {ACI_ID_MONEY_TREE_DROP, ActMenu::MONEY_TREE},
    {ACT_ID_BIG_WHEEL, ActMenu::BIG_WHEEL},
    {ACT_ID_CARD_REPLACE, ActMenu::CARD_REPLACE},
    {ACT_ID_QUICK_MONEY, ActMenu::QUICK_MONEY},
};

template <class Route>
bool go(Route route) {
  // Returns true so that a case can navigate and report success in one expression.
  navigator().go(std::move(route));
  return true;
}

template <class Route>
bool goIfOpen(Feature feature, Route route) {
  // The second half runs only when the feature is open, so a closed one yields false and no
  // navigation.
  return gameData().checkSystemOpenCondition(feature, true) && go(std::move(route));
}

// Returns true in both cases; while no elite stage has been reached, a toast takes the place of
// the screen.
bool goToEliteStages() {
  if (Scenario::Instance().getLastEliteCheckPoint())
    return go(route::Scenario{route::Scenario::Goal::EliteStage});
  prompts().toast(_tr("elite not open"), Prompts::Place::Low);
  return true;
}

template <class Route>
bool offerTidying(const std::string& text, Route place) {
  // The route is captured by value, because the player answers after this function has returned.
  prompts().ask({.text = text,
                 .onConfirm = {&gameData(), [place] { navigator().go(place); }},
                 .confirmNormalFrame = "button-nor-zhengli.png",
                 .confirmPressedFrame = "button-sel-zhengli.png",
                 .sceneZ = kTidyQuestionZ});
  // Lets checkHasEnoughSpace return the offer directly as its "no room" answer.
  return false;
}

bool takesBagRoom(int itemId) {
  const auto* item = AllConfig::item().find(itemId);
  // Card and equipment chips need no bag place. An id without a row is treated as needing one.
  return !item || (item->item_type() != iType_CardChip && item->item_type() != iType_EquipChip);
}

}  // namespace

bool gotoViewByActId(int activityId) {
  if (const auto tab = kHallTabs.find(activityId); tab != kHallTabs.end()) {
    entryActView(tab->second);
    return true;
  }
  switch (activityId) {
    case ACI_ID_SCENARIO_DROP:
    case ACI_ID_SCENARIO_DROP_EX: goToNewestStage(); return true;
    case ACI_ID_CHARGE_1: return go(route::Shop{ShopCurViewType::PAY});
    case ACI_ID_LOTTERY_REBATE_CHIP: return go(route::Lottery{});
    case ACI_ID_BATTLE_SPIRITE_DISCOUNT: return goToEliteStages();
    case ACI_ID_MARKET_REFRESH_TIMES: return goIfOpen(Feature::Market, route::Shop{ShopCurViewType::JiShi});
    case ACI_ID_ACTIVITY_STAGE: return go(route::ActivityStage{});
    case ACI_ID_CARD_SOUL_SHOP: return goIfOpen(Feature::CardSoul, route::CardSoul{CardSoulMenu::SHOP});
    default: return false;
  }
}

// Each reward is tested for a single place, whatever its amount, and an empty list passes.
bool checkHasEnoughSpace(const RewardList& rewards) {
  bool isBankInTheWay = false;
  for (const Reward& reward : rewards) {
    if (reward.type == kRewardItem && takesBagRoom(reward.configId) && !package().checkItemBagEnoughSpace(1))
      return offerTidying(_tr("bag is full,clean up?"), route::Bag{});
    if (reward.type == kRewardEquipment && !package().checkEquipBagEnoughSpace(1))
      return offerTidying(_tr("equip bag is full,clean up?"), route::CardBag{.equipment = true});
    if (reward.type == kRewardCard && !package().checkCardBagEnoughSpace(1))
      return offerTidying(_tr("card bag is full,clean up?"), route::CardBag{});
    // Only noted here, so a full bag later in the list is offered first. A bank at 50 of 50 points
    // is in the way, one at 49 is not.
    if (reward.type == kRewardTalentPoint)
      isBankInTheWay = player().getTalentBankPoints() >= player().getTalentBankMaxPoint();
  }
  return !isBankInTheWay || offerTidying(_tr("not_found_talent_point"), route::Talent{});
}

}  // namespace client
