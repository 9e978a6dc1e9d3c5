/*
 * Holds the table of the city's buildings and the functions that a tap on them runs. City walks
 * the table to find sprites, register them with the guide, grey them out and look up touches, and
 * calls an entry's open function after the tap animation. Simple entries use the go and goThrough
 * templates; those that need a message, a page choice or a check of their own have a callback.
 */
#include "client/view/home/CityBuildings.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/achievement/AchievementType.h"
#include "client/model/home/Home.h"
#include "client/model/hub/GameData.h"
#include "client/model/talent/Talent.h"
#include "client/view/home/HomePopups.h"

namespace client {
namespace {

bool isOpen(Feature feature) { return gameData().checkSystemOpenCondition(feature, false).isOpen; }
// Differs from isOpen in the second argument. Callers just stop on a refusal and add no message of
// their own.
bool passes(Feature gate) { return gameData().checkSystemOpenCondition(gate, true).isOpen; }

template <class Route>
void go() {
  // A tap while that screen is already current changes nothing.
  if (!navigator().isOn(Route::kind)) navigator().go(Route{});
}

template <Feature Gate, class Route>
void goThrough() {
  if (passes(Gate)) go<Route>();
}

void achievementCallback() {
  // The current screen is tested first, so the gate is not consulted when the achievements are
  // already showing.
  if (navigator().isOn(route::Achievement::kind) || !passes(Feature::Achievements)) return;
  const auto page =
      isOpen(Feature::OfficialRank) ? AchievementType::Official : AchievementType::Comprehensive;
  navigator().go(route::Achievement{static_cast<int>(page)});
}

void lianhunCallback() {
  if (passes(Feature::CardSoul)) navigator().go(route::CardSoul{CardSoulMenu::SHOP});
}

void talentCallback() {
  const Gate gate = Talent::CanOpenCheck();
  // Talents have their own check, whose reason for refusing is shown to the player.
  if (!gate) return prompts().toast(gate.reason, Prompts::Place::Low);
  go<route::Talent>();
}

void tuhaoCallback() {
  if (!Home::Instance().hasRechargeTopData()) return prompts().toast(_tr("open_torrow"));
  home_popups::openTopRecharger();
}

void gongHuiCallback() {
  // In Japanese a closed guild gets this toast and returns before goThrough; other languages leave
  // the refusal to the gate.
  if (Localization::getLanguageType() == LanguageType::JPN && !isOpen(Feature::Guild))
    return prompts().toast(_tr("not_open2"));
  goThrough<Feature::Guild, route::Guild>();
}

// The two rankings answer to one id; the recharge ranking, registered later, holds it.
constexpr int kRankingsGuideId = -1;

// A gated entry names its feature twice: the third column greys the sprite, the function blocks
// the way in. Change both together. An empty third column leaves the building in colour.
constexpr CityBuilding kBuildings[] = {
    {"sprite_lianhun0", 102007, Feature::CardSoul, lianhunCallback},
    {"sprite_gonghui0", 102015, Feature::Guild, gongHuiCallback},
    {"sprite_xingnang0", 102002, {}, go<route::Bag>},
    {"sprite_kapai0", 102008, {}, go<route::CardBag>},
    {"sprite_kuangchang0", 102003, Feature::Mining, goThrough<Feature::Mining, route::Mining>},
    {"sprite_jingjichang0", 102014, Feature::RankMatch, goThrough<Feature::RankMatch, route::RankMatch>},
    {"sprite_tianfu0", 102009, Feature::Talents, talentCallback},
    {"sprite_haoyou0", 102001, Feature::Friends, goThrough<Feature::Friends, route::Friends>},
    {"sprite_dianjiangtai0", 102005, {}, go<route::Lottery>},
    {"sprite_tongtianta0", 102016, Feature::Tower, goThrough<Feature::Tower, route::Tower>},
    {"sprite_rank0", kRankingsGuideId, {}, home_popups::openRanking},
    {"sprite_tuhao0", kRankingsGuideId, {}, tuhaoCallback},
    {"sprite_chengjiu0", 102006, Feature::Achievements, achievementCallback},
    {"sprite_huodongfuben0", 102010, Feature::ActivityStage,
     goThrough<Feature::ActivityStage, route::ActivityStage>},
    {"sprite_vipshop0", 102004, {}, go<route::VipShop>},
};

}  // namespace

// The table is static, so City may keep a pointer to an entry between touches.
std::span<const CityBuilding> cityBuildings() { return kBuildings; }

}  // namespace client
