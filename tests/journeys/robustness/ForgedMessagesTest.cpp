#include <fmt/format.h>

#include <numeric>

#include "MessageForger.h"
#include "Robustness.h"
#include "base/Log.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/view/component/popup/PopupView.h"
#include "protocol/formation_state.pb.h"
#include "schema/PbRegist.h"
#include "standin/player/Player.h"

namespace robustness {
using namespace client;
using support::Game;
namespace {

constexpr int kStage = 1010011;

struct Screen {
  const char* name;
  void (*open)(Game&);
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

template <class Route>
void go(Game& game) {
  navigator().go(Route{});
  game.advance(1.5);
}

// The line is open, but the login has no answer yet.
void awaitLogin(Game& game) {
  game.launch();
  game.server.holdReplies();
  game.arriveAs(game.account());
}

void openPreview(Game& game) {
  game.editPlayer([](standin::Player& player) { player.daily().mutable_spirit()->set_current(100); });
  game.prepareStage(kStage);
}

void startFight(Game& game) {
  openPreview(game);
  game.tap("btnStartBattle");
}

void showResult(Game& game) {
  startFight(game);
  game.fightToTheEnd();
}

void openEditor(Game& game) {
  navigator().go(route::FormationEditor{proto::BATTLE_INDEX_NORMAL_1});
  game.advance(1.5);
}

// Enters a route with arguments.
template <class Route>
void goTo(Game& game, Route route) {
  navigator().go(std::move(route));
  game.advance(1.5);
}

template <ActMenu menu>
void openHallTab(Game& game) {
  entryActView(menu);
  game.advance(1.5);
}

// The main screen of every feature, and the hall's tabs, each entered as its way in enters it.
const Screen kScreens[] = {
    {"Login", awaitLogin},
    {"Home", [](Game&) {}},
    {"Campaign", go<route::Scenario>},
    {"ActivityStages", go<route::ActivityStage>},
    {"System", go<route::System>},
    {"Preview", openPreview},
    {"Fight", startFight},
    {"Result", showResult},
    {"FormationEditor", openEditor},
    {"LineUp", go<route::PlayStates>},
    {"CardDetail", [](Game& game) { goTo(game, route::PlayStates{.showDetail = true}); }},
    {"SkillUp", [](Game& game) { goTo(game, route::LevelUp{.tab = route::LevelUp::Tab::SkillUp}); }},
    {"Bag", go<route::Bag>},
    {"CardBag", go<route::CardBag>},
    {"EquipmentBag", [](Game& game) { goTo(game, route::CardBag{.equipment = true}); }},
    {"Collection", go<route::Collection>},
    {"DrawHall", go<route::Lottery>},
    {"FlashSale", go<route::FlashSale>},
    {"Shop", go<route::Shop>},
    {"Recharge", [](Game& game) { goTo(game, route::Shop{.store = ShopCurViewType::PAY}); }},
    {"VipShop", go<route::VipShop>},
    {"Quest", go<route::Quest>},
    {"Achievement", go<route::Achievement>},
    {"Talent", go<route::Talent>},
    {"CardSoul", [](Game& game) { goTo(game, route::CardSoul{.menu = CardSoulMenu::REFINE_CARD}); }},
    {"Rebirth", [](Game& game) { goTo(game, route::CardSoul{.menu = CardSoulMenu::CARD_REBORN}); }},
    {"Meal", openHallTab<ActMenu::ARMY>},
    {"LevelGifts", openHallTab<ActMenu::LEVELUP_BONUS>},
    {"SignIn", openHallTab<ActMenu::DAILY_SIGNIN>},
    {"Bosses", openHallTab<ActMenu::BOSS>},
    {"GrowthFund", openHallTab<ActMenu::GROW_PLAN>},
    {"MoneyTree", openHallTab<ActMenu::MONEY_TREE>},
    {"VipPages", openHallTab<ActMenu::VIP_PRIVILEGE>},
    {"Expedition", go<route::Expedition>},
    {"Ladder", go<route::RankMatch>},
    {"Tower", go<route::Tower>},
    {"Arena", go<route::Arena>},
    {"Friends", go<route::Friends>},
    {"Mail", go<route::Mail>},
    {"Guild", go<route::Guild>},
    {"Mining", go<route::Mining>}};

class RobustnessToMessages : public Robustness, public testing::WithParamInterface<Screen> {
protected:
  // Every message of the protocol, since nothing keeps a server from sending a request, in a random order.
  std::multimap<double, int> shuffledIds() {
    std::multimap<double, int> ids;
    for (const auto& [id, name] : schema::PbRegist::namesById()) ids.emplace(dice.real(), id);
    return ids;
  }

  void openScreen() {
    GetParam().open(game);
    _screen = navigator().getCurrentControllerType();
    // A screen that refused the player would leave the test on the one before, which others cover.
    if (std::string_view(GetParam().name) != "Home") {
      EXPECT_NE(_screen, ControllerType::HOME_CONTROLLER);
    }
    // Links are numbered in order, so the client's is the one before a new one.
    _link = game.server.transport.open({}) - 1;
  }

  void deliver(int messageId, std::string body) {
    base::log::debug("Forged {} of {} bytes", schema::PbRegist::namesById().at(messageId), body.size());
    game.server.transport.reply(_link, {messageId, 0, std::move(body)});
    do {
      game.advance(0.01);
    } while (!game.server.transport.isIdle());
    if (!net().isConnected || !navigator().isOn(_screen)) {
      logInAgain();
      openScreen();
    }
  }

  // In the running client, so that whatever the messages have left behind is still there.
  void logInAgain() {
    game.server.releaseReplies();
    game.advance(2);
    gameData().getCurrentAccount().logout();
    game.advance(1);
    // The notice of an ended session can only be answered by quitting.
    if (game.find<PopupView>()) game.launch();
    game.loginAs(game.account());
  }

private:
  ControllerType _screen{};
  shell::LinkId _link = 0;
};

TEST_P(RobustnessToMessages, ForgedAndCutShortTheyHarmNothingThatALoginDoesNotMend) {
  game.loginAs(players::veteran());
  // Each screen meets messages of its own.
  const std::string_view name = GetParam().name;
  base::Dice chance(std::accumulate(name.begin(), name.end(), seed << 16));
  MessageForger forger(chance);
  forger.learnFrom(game.serverPlayer().state());
  forger.learnFrom(game.serverPlayer().daily());

  for (int round = 0; round < scaled(1); ++round) {
    openScreen();
    for (const auto& [order, id] : shuffledIds()) {
      const std::string body = forger.forge(id);
      deliver(id, body.substr(0, dice.between(0, body.size())));
      deliver(id, body);
    }
    logInAgain();
    std::ignore = game.log().takeError("");
    game.server.takeUnanswered();
    expectTheServersState();
  }
}

INSTANTIATE_TEST_SUITE_P(, RobustnessToMessages, testing::ValuesIn(kScreens),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace robustness
