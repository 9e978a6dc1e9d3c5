/*
 * Turns recorded screens and numbered jump types into routes for the navigator. Going back and
 * jumping each have a switch, and both end in the same small helpers. Some jumps must pass the
 * feature gate first, while going back asks no gate. Nothing is kept here: the entry to return to
 * is passed in, and the campaign's progress is asked of Scenario at each call.
 */
#include "client/model/hub/Navigation.h"

#include "base/Log.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/scenario/Scenario.h"

namespace client {
namespace {

using Panel = route::Home::Panel;
using Store = ShopCurViewType;
using Tab = route::LevelUp::Tab;

// The numbers come in from outside as plain ints, so their order matters: counting on from
// Campaign = 1 gives Bag 3, Recharge 13 and SignIn 21. A name put in the middle would shift all
// those after it.
enum class JumpType {
  TreasureStoreOffer = -1,
  Campaign = 1,
  Nowhere,
  Bag,
  Expedition,
  Draw,
  TreasureStore,
  Mining,
  Market,
  MoneyTree,
  DiscountStore,
  Tasks,
  Friends,
  Recharge,
  LineUp,
  DailyTasks,
  WorldBoss,
  Arena,
  RankMatch,
  SoulStore,
  Talents,
  SignIn,
};

// As a jump's argument: where the player has come to in the campaign.
constexpr int kNewestStage = -1;

template <class Route>
void go(Route route) {
  navigator().go(std::move(route));
}

// Overload resolution prefers this to the template for an activity route, also from within
// goIfOpen, so these routes go through entryActView. Its result is dropped here.
void go(route::Activity tab) { entryActView(tab.menu, tab.fightNow); }

template <class Route>
void goIfOpen(Feature feature, Route route) {
  // A closed feature toasts its reason, and the player stays on the present screen.
  if (gameData().checkSystemOpenCondition(feature, true)) go(std::move(route));
}

route::Scenario newestStage() {
  const auto stage = Scenario::Instance().getLastNormalStage();
  // Without a stage to show, the campaign opens with no goal set.
  return stage ? route::Scenario{route::Scenario::Goal::Stage, stage->getStageId()} : route::Scenario{};
}

}  // namespace

// Passes on the navigator's answer, which the void helpers above cannot give.
bool entryActView(ActMenu menu, bool fightNow) { return navigator().go(route::Activity{menu, fightNow}); }

void goToNewestStage() { go(newestStage()); }

void goBackTo(const BackStack::Entry& entry) {
  const auto& [value, flag] = entry.data;
  switch (entry.type) {
    using enum ViewType;
    // An empty value compares unequal to 1, so it needs no check of its own.
    case quest: return go(route::Quest{value == 1});
    case liveness: return go(route::Home{Panel::Liveness});
    case act_mission: return go(route::Home{Panel::ActivityMissions});
    case playstate: return go(route::CardDetail{value.value_or(1), flag});
    // A return asks for no sound, whereas a jump to mining leaves the route's default.
    case mine: return go(route::Mining{.playSound = false});
    case friend_:
    case friend_mining: return go(route::Friends{});
    // The enhance screens receive the optional as it is, so an empty value reaches the route as
    // empty.
    case enhance_levelup: return go(route::LevelUp{Tab::LevelUp, value});
    case enhance_surmount: return go(route::LevelUp{Tab::Surmount, value});
    case enhance_dismantle: return go(route::LevelUp{Tab::Dismantle, value});
    case enhance_skillup: return go(route::LevelUp{Tab::SkillUp, value});
    case bag: return go(route::Bag{value});
    case card_bag: return go(route::CardBag{flag});
    // The value is a store number when there is one; otherwise the shop opens with the route's
    // defaults.
    case shop: return go(value ? route::Shop{Store{*value}} : route::Shop{});
    case vip_info: return go(route::Shop{.showsVipInfo = true});
    case shop_vip: return go(route::VipShop{});
    case lianhun: return go(value ? route::CardSoul{CardSoulMenu{*value}} : route::CardSoul{});
    case activity: return go(route::Activity{ActMenu{value.value_or(0)}, flag});
    // Leads to the newest stage at the time of the return, which may be later than the one the
    // player left.
    case scenario: return go(newestStage());
    case activity_stage: return go(route::ActivityStage{});
    case achievement: return go(route::Achievement{value});
    case lottery: return go(route::Lottery{});
    // For home the flag means that the liveness panel was open over it.
    case home: return go(route::Home{flag ? Panel::Liveness : Panel::None});
    case rank_match: return go(route::RankMatch{});
    case expedition: return go(route::Expedition{});
    case bable: return go(route::Tower{});
    // A kind of screen without a case of its own leads home, so the back button does not end in
    // nothing.
    default: return go(route::Home{});
  }
}

void jumpTo(int jumpType, int argument) {
  switch (JumpType{jumpType}) {
    case JumpType::Campaign:
      // -1 stands for no real stage and has to be caught before the argument is used as a stage
      // id.
      if (argument == kNewestStage) return go(newestStage());
      return go(route::Scenario{route::Scenario::Goal::ChapterOfStage, argument});
    // Returns quietly; a break would end in the warning below.
    case JumpType::Nowhere: return;
    case JumpType::Bag: return go(route::Bag{});
    case JumpType::Expedition: return goIfOpen(Feature::Expedition, route::Expedition{});
    case JumpType::Draw: return go(route::Lottery{});
    // The offer's -1 and the store's own 6 open the same page behind the same gate.
    case JumpType::TreasureStoreOffer:
    case JumpType::TreasureStore: return goIfOpen(Feature::TreasureStore, route::Shop{Store::DianCang});
    case JumpType::Mining: return goIfOpen(Feature::Mining, route::Mining{});
    case JumpType::Market: return goIfOpen(Feature::Market, route::Shop{Store::JiShi});
    case JumpType::MoneyTree: return go(route::Activity{ActMenu::MONEY_TREE});
    case JumpType::DiscountStore: return goIfOpen(Feature::DiscountStore, route::Shop{Store::TeHui});
    case JumpType::Tasks:
    case JumpType::DailyTasks: return go(route::Quest{});
    case JumpType::Friends: return goIfOpen(Feature::Friends, route::Friends{});
    // Opens the recharge page without asking the gate, as offerRecharge does.
    case JumpType::Recharge: return go(route::Shop{Store::PAY});
    case JumpType::LineUp: return go(route::PlayStates{});
    case JumpType::WorldBoss: return goIfOpen(Feature::WorldBoss, route::Activity{ActMenu::BOSS});
    case JumpType::Arena: return go(route::Activity{ActMenu::ARENA});
    case JumpType::RankMatch: return goIfOpen(Feature::RankMatch, route::RankMatch{});
    case JumpType::SoulStore: return goIfOpen(Feature::CardSoul, route::CardSoul{CardSoulMenu::SHOP});
    case JumpType::Talents: return goIfOpen(Feature::Talents, route::Talent{});
    case JumpType::SignIn: return go(route::Activity{ActMenu::DAILY_SIGNIN});
  }
  // Each case returns, so this is reached for numbers outside the enum, such as 0 or 22. The
  // player then stays on the present screen.
  base::log::warning("### invalid jump type !!!");
}

}  // namespace client
