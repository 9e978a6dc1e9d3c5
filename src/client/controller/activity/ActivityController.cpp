/*
 * Runs a hall whose tabs are looked up by menu in one table. `enterViewByIndex` finds the row,
 * checks its gate, makes the tab and records it in the back stack; `show` then places it with the
 * strip. The base `enter` is called by `show` for the first tab and not at the start of `enter`,
 * so a refusal comes before the previous controller has been left. The return to a boss fight
 * takes a shorter way, straight to `show`.
 */
#include "client/controller/activity/ActivityController.h"

#include <functional>
#include <map>

#include "client/controller/Screen.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/boss/BossFight.h"
#include "client/model/hub/GameData.h"
#include "client/view/activity/ActivityBonusArmyView.h"
#include "client/view/activity/ActivityBonusLevelupView.h"
#include "client/view/activity/ActivityChargeBonusView.h"
#include "client/view/activity/ActivityExchangeView.h"
#include "client/view/activity/ActivityFreeRebate.h"
#include "client/view/activity/ActivityGrowView.h"
#include "client/view/activity/ActivityMoneyTree.h"
#include "client/view/activity/ActivityMoneyView.h"
#include "client/view/activity/ActivityRebateCardView.h"
#include "client/view/activity/ActivityShootView.h"
#include "client/view/activity/ActivitySignInView.h"
#include "client/view/activity/ActivityVipInfoView.h"
#include "client/view/activity/ActivityVipView.h"
#include "client/view/activity/CardReplace.h"
#include "client/view/arena/ArenaHallTab.h"
#include "client/view/boss/ActivityBossBattleView.h"
#include "client/view/boss/ActivityBossListView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {
namespace {

// The factory records this after an entry by route. The return to a boss fight pushes nothing
// itself and relies on it: with `backToBossFight` set and `fightNow` not, `flag` is still true, so
// the fight screen is what is remembered.
const ScreenDeclaration<ActivityController, route::Activity> kActivityScreen{
    {ViewType::activity, [](const route::Activity& hall) {
       return ViewData{.value = static_cast<int>(hall.menu), .flag = hall.fightNow || hall.backToBossFight};
     }}};

using TabMaker = std::function<std::shared_ptr<ActivityTab>(ActMenu menu, bool fightNow)>;

struct TabEntry {
  // Empty when the tab waits for no feature.
  std::optional<Feature> gate;
  // May give null, which `enterViewByIndex` takes as a refusal.
  TabMaker make;
};

// Fits a tab class to `TabMaker`. The flag is dropped here; a tab that depends on it needs a maker
// of its own, like `makeBossTab`.
template <class Tab>
std::shared_ptr<ActivityTab> makeTab(ActMenu menu, bool) {
  return engine::make<Tab>(menu);
}

// The fight screen of the boss that the player joined or last fought; the list without one.
std::shared_ptr<ActivityTab> makeBossTab(ActMenu menu, bool fightNow) {
  auto boss = Activity::Instance().bossFight().getTargetBoss();
  if (!fightNow || !boss) return engine::make<ActivityBossListView>(menu);
  return engine::make<ActivityBossBattleView>(std::move(boss));
}

// The tabs that this build can show, with the feature that each waits for. A menu without a row is refused.
const std::map<ActMenu, TabEntry>& tabEntries() {
  // Built once, on the first call. Two menus may share a class and differ only in the menu it is
  // given, as `REBATE_ONE` and `REBATE_TEN` do.
  static const std::map<ActMenu, TabEntry> entries{
      {ActMenu::ARMY, {{}, makeTab<ActivityBonusArmyView>}},
      {ActMenu::LEVELUP_BONUS, {Feature::LevelGifts, makeTab<ActivityBonusLevelupView>}},
      {ActMenu::CHARGE_BONUS, {{}, makeTab<ActivityChargeBonusView>}},
      {ActMenu::MONEY_CONSUME, {{}, makeTab<ActivityChargeBonusView>}},
      {ActMenu::BOSS, {Feature::WorldBoss, makeBossTab}},
      {ActMenu::EXCHANGE, {{}, makeTab<ActivityExchangeView>}},
      {ActMenu::ZHONG_QIU, {{}, makeTab<ActivityExchangeView>}},
      {ActMenu::REBATE_ONE, {{}, makeTab<ActivityFreeRebate>}},
      {ActMenu::REBATE_TEN, {{}, makeTab<ActivityFreeRebate>}},
      {ActMenu::DAILY_SIGNIN, {Feature::SignIn, makeTab<ActivitySignInView>}},
      {ActMenu::VIP_SIGNIN, {{}, makeTab<ActivityVipView>}},
      {ActMenu::VIP_PRIVILEGE, {{}, makeTab<ActivityVipInfoView>}},
      {ActMenu::CHARGE_REBATE, {{}, makeTab<ActivityRebateCardView>}},
      {ActMenu::GROW_PLAN, {{}, makeTab<ActivityGrowView>}},
      {ActMenu::ARENA, {Feature::Arena, makeTab<ArenaHallTab>}},
      {ActMenu::MONEY_TREE, {{}, makeTab<ActivityMoneyTree>}},
      {ActMenu::QUICK_MONEY, {{}, makeTab<ActivityMoneyView>}},
      {ActMenu::BIG_WHEEL, {{}, makeTab<ActivityShootView>}},
      {ActMenu::CARD_REPLACE, {{}, makeTab<CardReplace>}},
  };
  return entries;
}

constexpr int kTabZ = -1;

}  // namespace

// Asked for before the route is looked at, so an entry that is then refused has asked as well.
ActivityController::ActivityController() { Activity::Instance().bosses().askForBossFight(); }

bool ActivityController::enter(const route::Activity& route) {
  if (route.backToBossFight) {
    setBackToBossFightView(true);
    enterBossFight();
    return true;
  }
  if (!enterViewByIndex(route.menu, route.fightNow)) return false;
  // `_strip` exists here, since a successful `enterViewByIndex` has been through `show`. The
  // highlight is numbered one lower than the scroll position: position 3 scrolls to 3 and
  // highlights 2.
  const int position = getArrayIndexByMenuId(route.menu);
  _strip->setHighlighMenu(position - 1);
  scrollToIndex(position);
  return true;
}

void ActivityController::enterBossFight() {
  setBackToBossFightView(false);
  // Passes by the gate and the push of `enterViewByIndex`. Without a target boss, `makeBossTab`
  // still gives the list, so there is a tab to show.
  show(tabEntries().at(ActMenu::BOSS).make(ActMenu::BOSS, true), ActMenu::BOSS);
}

// A refused tab leaves the screen, the back stack and the current controller as they were.
bool ActivityController::enterViewByIndex(ActMenu menu, bool fightNow) {
  const auto entry = tabEntries().find(menu);
  if (entry == tabEntries().end()) {
    prompts().toast(_tr("feature_not_open"));
    return false;
  }
  if (entry->second.gate && !gameData().checkSystemOpenCondition(*entry->second.gate, true)) return false;
  // The tab is made before anything is recorded or replaced, so a null one leaves nothing to undo.
  auto tab = entry->second.make(menu, fightNow);
  if (!tab) return false;
  // Switching tabs inside the hall does not go through the factory, so the entry is pushed here.
  gameData().pushViewType(ViewType::activity, {.value = static_cast<int>(menu), .flag = fightNow});
  show(std::move(tab), menu);
  return true;
}

void ActivityController::show(std::shared_ptr<ActivityTab> tab, ActMenu menu) {
  tab->setDelegate(this);
  // `_tab` is weak and the strip holds the tab as its child, so removing the old tab may destroy
  // it. The new one is kept alive by the `tab` argument until `addChild`.
  if (ActivityTab* old = _tab.get()) old->removeFromParent();
  _tab = tab.get();
  if (!_strip) {
    // The screen before is left only once the hall can stand in its place.
    BaseController::enter();
    _strip = engine::make<ActivityBaseView>(menu);
    _strip->setDelegate(this);
    // The tab goes in before the strip reaches the scene, so the hall never stands there empty.
    _strip->addChild(tab, kTabZ);
    runningScene().replaceView(_strip);
    runningScene().setTopVisible(false);
    return;
  }
  _strip->addChild(tab, kTabZ);
}

void ActivityController::scrollToIndex(int position) {
  if (_strip) _strip->scrollToIndex(position);
}

engine::Size ActivityController::getTopMenuSize() const {
  // There is no strip until the first tab is shown; callers get a default size until then.
  return _strip ? _strip->getContentSize() : engine::Size{};
}

}  // namespace client
