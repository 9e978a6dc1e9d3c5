#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/common/ControllerType.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/battle/BattleStart.h"
#include "client/model/shop/ShopCurViewType.h"

namespace Trelvonic::Protocol {
enum BattleIndex : int;
}

// A route is one way into a controller, with its arguments:
// `navigator().go(route::Shop{ShopCurViewType::PAY})`. The controller has an `enter` that takes it.
namespace client::route {

// The route of a screen that takes no arguments.
template <ControllerType Kind>
struct Plain {
  static constexpr auto kind = Kind;
};

using Nickname = Plain<ControllerType::CREATE_PLAYER_NAME_CONTROLLER>;
using System = Plain<ControllerType::SYSTEM_CONTROLLER>;
using MainStage = Plain<ControllerType::MAIN_STAGE_CONTROLLER>;
using Collection = Plain<ControllerType::CARD_ILLUSTRATED_CONTROLLER>;
using Lottery = Plain<ControllerType::LOTTERY_CONTROLLER>;
using FlashSale = Plain<ControllerType::CARD_FLASH_SALE>;
using VipShop = Plain<ControllerType::SHOP_VIP_CONTROLLER>;
using Talent = Plain<ControllerType::TALENT_CONTROLLER>;
using Arena = Plain<ControllerType::ARENA_CONTROLLER>;
using Tower = Plain<ControllerType::BABEL_CONTROLLER>;
using Friends = Plain<ControllerType::FRIEND_CONTROLLER>;
using Guild = Plain<ControllerType::GUILD_CONTROLLER>;
using GuildStages = Plain<ControllerType::GUILD_STAGES_CONTROLLER>;

struct Login {
  static constexpr auto kind = ControllerType::REGIST_CONTROLLER;
  bool logout = false;       // Ends the running session once the screen is up.
  bool keepSdkUser = false;  // The channel's SDK has just logged somebody in.
};

struct Home {
  static constexpr auto kind = ControllerType::HOME_CONTROLLER;
  enum class Panel { None, Liveness, ActivityMissions };
  Panel panel = Panel::None;  // Opens a second after the city is shown.
};

struct Scenario {
  static constexpr auto kind = ControllerType::SCENARIO_CONTROLLER;
  enum class Goal { None, Stage, ChapterOfStage, EliteStage };
  Goal goal = Goal::None;
  int stageId = 0;
};

struct ActivityStage {
  static constexpr auto kind = ControllerType::ACTIVITY_STAGE_CONTROLLER;
  bool startLastStage = false;  // Fights the last stage again as soon as the screen is up.
};

struct Battle {
  static constexpr auto kind = ControllerType::BATTLE_CONTROLLER;
  BattleStart start;
};

// The full-screen editor of one saved formation.
struct FormationEditor {
  static constexpr auto kind = ControllerType::BATTLE_FORMATION_CONTROLLER;
  Trelvonic::Protocol::BattleIndex slot;
  bool isAttacker = true;
};

struct Expedition {
  static constexpr auto kind = ControllerType::EXPEDITION_CONTROLLER;
  bool isChallenge = false;  // Coming back from a challenge of the ranking.
};

struct RankMatch {
  static constexpr auto kind = ControllerType::PVP_RANK_MATCH_CONTROLLER;
  bool showReports = false;
};

// The line-up list, or one card's detail.
struct PlayStates {
  static constexpr auto kind = ControllerType::PLAY_STATES_CONTROLLER;
  int position = 1;
  bool showDetail = false;
};

// One card's detail, as the back stack remembers it.
struct CardDetail {
  static constexpr auto kind = ControllerType::PLAY_STATES_CONTROLLER;
  int position = 1;
  bool fromLineUp = false;
};

struct LevelUp {
  static constexpr auto kind = ControllerType::LEVELUP_CONTROLLER;
  enum class Tab { LevelUp = 1, Surmount, Dismantle, SkillUp };
  Tab tab = Tab::LevelUp;
  std::optional<int64_t> cardId;
};

struct Bag {
  static constexpr auto kind = ControllerType::BAG_CONTROLLER;
  std::optional<int> page;
};

struct CardBag {
  static constexpr auto kind = ControllerType::CARDBAG_CONTROLLER;
  bool equipment = false;
};

struct Shop {
  static constexpr auto kind = ControllerType::SHOP_CONTROLLER;
  ShopCurViewType store = ShopCurViewType::JiShi;
  bool showsVipInfo = false;  // With the VIP info popup open over it.
};

// Through the shop to the VIP privilege page.
struct VipPrivileges {
  static constexpr auto kind = ControllerType::SHOP_CONTROLLER;
};

// One tab of the activity hall, which may refuse it. Go there with entryActView (hub/Navigation.h).
struct Activity {
  static constexpr auto kind = ControllerType::ACTIVITY_CONTROLLER;
  ActMenu menu = ActMenu::ARMY;
  bool fightNow = false;         // On the boss tab.
  bool backToBossFight = false;  // Coming back from a fight with the world boss.
};

struct CardSoul {
  static constexpr auto kind = ControllerType::CARD_SOUL_CONTROLLER;
  enum class Menu { NONE, SHOP, REFINE_CARD, REFINE_CARD_CHIP, CARD_REBORN };
  Menu menu = Menu::NONE;
};

struct Quest {
  static constexpr auto kind = ControllerType::QUEST_CONTROLLER;
  bool dailyTasks = false;
};

struct Achievement {
  static constexpr auto kind = ControllerType::ACHIEVEMENT_CONTROLLER;
  std::optional<int> view;
};

// Without an owner, the player's own mine.
struct Mining {
  static constexpr auto kind = ControllerType::MINING_CONTROLLER;
  std::string ownerName;
  std::optional<int64_t> ownerId;
  bool playSound = true;
};

// The mailbox, or a new letter to the recipient.
struct Mail {
  static constexpr auto kind = ControllerType::MAIL_CONTROLLER;
  std::optional<std::string> recipient;
};

}  // namespace client::route

namespace client {
using CardSoulMenu = route::CardSoul::Menu;
}
