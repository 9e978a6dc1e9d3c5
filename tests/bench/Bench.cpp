// Prints one line for each figure that the game's speed is held to, beside its limit. Run it by
// `./test --bench`; docs/bench.md says what each figure times. Every frame that a figure counts is painted
// and shown in a window of the game's size, by the renderer that the game would choose.
// The in-process figures run the stand-in in this process, so their memory includes it.
#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <ranges>
#include <string_view>
#include <thread>

#include "bench/Processes.h"
#include "bench/RealWindow.h"
#include "bench/Report.h"
#include "client/framework/Net.h"
#include "client/model/activity/Activity.h"
#include "client/model/boss/BossFight.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/StorePopup.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/CardSurmountView.h"
#include "client/view/equipment/EquipmentReinforceView.h"
#include "client/view/home/HomePopups.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/store/PopShopListView.h"
#include "engine/app/Window.h"
#include "engine/scene/Director.h"
#include "journeys/field/PreparedBattle.h"
#include "standin/player/Player.h"

namespace client {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using bench::Figure;
using bench::Judged;

// Fresh clients, so that each round counts first visits again.
constexpr int kRounds = 3;
// Each of these walks a new player from launch to the city, which takes about a minute.
constexpr int kWindowRounds = 3;

// The X server of this bench, or 0 when it has none.
pid_t displayProcess = 0;

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMib() { return bench::residentMib(getpid()); }

// All this process's threads, finer than the kernel's ticks.
double processorSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// The class of the screen's view that shows, for saying which switch took longest.
std::string shownScreen() {
  const auto* view = runningScene().getCurrentView();
  if (!view) return "no screen";
  const char* mangled = typeid(*view).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : mangled;
}

class Bench : public BattleJourney {
protected:
  // Runs one frame, and paints and shows what changed in it.
  void frame() {
    game.advance(scheduler().frameInterval());
    _window.present();
  }

  // A screen of the game, or a popup over one, and how the bench goes there.
  struct Entrance {
    std::string name;
    std::function<void()> enter;
  };

  // Every feature's main screen, the main tabs of the larger ones, and the popups that stand for a screen.
  static std::vector<Entrance> entrances() {
    return {
        {"campaign", [] { navigator().go(route::Scenario{}); }},
        {"system", [] { navigator().go(route::System{}); }},
        {"activity stages", [] { navigator().go(route::ActivityStage{}); }},
        {"arena formation", [] { navigator().go(route::FormationEditor{proto::BATTLE_INDEX_PVP}); }},
        {"line-up", [] { navigator().go(route::PlayStates{}); }},
        {"card detail",
         [] {
           navigator().go(route::PlayStates{1, true});
         }},
        {"equipment popup",
         [] {
           // The equipment popup over the first card's detail.
           navigator().go(route::PlayStates{1, true});
           const auto cards = package().getBattleCards();
           if (!cards.empty() && cards.front()->getWeapon())
             ModalPopup::open<EquipmentReinforceView>(cards.front()->getWeapon());
         }},
        {"bag", [] { navigator().go(route::Bag{}); }},
        {"card bag", [] { navigator().go(route::CardBag{}); }},
        {"equipment bag", [] { navigator().go(route::CardBag{true}); }},
        {"improvement", [] { navigator().go(route::LevelUp{route::LevelUp::Tab::SkillUp}); }},
        {"improvement of a card",
         [] {
           navigator().go(
               route::LevelUp{route::LevelUp::Tab::SkillUp, package().getAllCards().front()->getId()});
         }},
        {"level-up popup", [] { openOnDetail<CardLevelUpView>(); }},
        {"surmount popup", [] { openOnDetail<CardSurmountView>(); }},
        {"collection", [] { navigator().go(route::Collection{}); }},
        {"draw hall", [] { navigator().go(route::Lottery{}); }},
        {"flash sale", [] { navigator().go(route::FlashSale{}); }},
        {"shop", [] { navigator().go(route::Shop{}); }},
        {"recharge", [] { navigator().go(route::Shop{ShopCurViewType::PAY}); }},
        {"VIP privileges", [] { navigator().go(route::VipPrivileges{}); }},
        {"VIP store", [] { navigator().go(route::VipShop{}); }},
        {"tower store popup",
         [] {
           // The tower store's popup over the shop's other-stores tab.
           navigator().go(route::Shop{ShopCurViewType::OtherShops});
           StorePopup::Instance().open(ShopCurViewType::Bable, PopShopListView::kDefaultPriority, true);
         }},
        {"achievements", [] { navigator().go(route::Achievement{1}); }},
        {"achievements, first view", [] { navigator().go(route::Achievement{0}); }},
        {"activity hall", [] { navigator().go(route::Activity{}); }},
        {"activity: level-up bonus", [] { navigator().go(route::Activity{ActMenu::LEVELUP_BONUS}); }},
        {"activity: exchange", [] { navigator().go(route::Activity{ActMenu::EXCHANGE}); }},
        {"activity: rebate", [] { navigator().go(route::Activity{ActMenu::REBATE_ONE}); }},
        {"activity: daily sign-in", [] { navigator().go(route::Activity{ActMenu::DAILY_SIGNIN}); }},
        {"activity: VIP sign-in", [] { navigator().go(route::Activity{ActMenu::VIP_SIGNIN}); }},
        {"activity: VIP privilege", [] { navigator().go(route::Activity{ActMenu::VIP_PRIVILEGE}); }},
        {"activity: charge rebate", [] { navigator().go(route::Activity{ActMenu::CHARGE_REBATE}); }},
        {"activity: growth plan", [] { navigator().go(route::Activity{ActMenu::GROW_PLAN}); }},
        {"activity: spending", [] { navigator().go(route::Activity{ActMenu::MONEY_CONSUME}); }},
        {"activity: money tree", [] { navigator().go(route::Activity{ActMenu::MONEY_TREE}); }},
        {"activity: quick money", [] { navigator().go(route::Activity{ActMenu::QUICK_MONEY}); }},
        {"day's activity popup",
         [] {
           // The day's activity popup over the city.
           navigator().go(route::Home{});
           home_popups::openLiveness(*runningScene().getCurrentView());
         }},
        {"card soul store", [] { navigator().go(route::CardSoul{CardSoulMenu::SHOP}); }},
        {"card soul: refine", [] { navigator().go(route::CardSoul{CardSoulMenu::REFINE_CARD}); }},
        {"card soul: refine chips", [] { navigator().go(route::CardSoul{CardSoulMenu::REFINE_CARD_CHIP}); }},
        {"card soul: rebirth", [] { navigator().go(route::CardSoul{CardSoulMenu::CARD_REBORN}); }},
        {"talents", [] { navigator().go(route::Talent{}); }},
        {"quests", [] { navigator().go(route::Quest{}); }},
        {"daily quests", [] { navigator().go(route::Quest{true}); }},
        {"world boss", [] { navigator().go(route::Activity{ActMenu::BOSS}); }},
        {"world boss fight",
         [] {
           // The fight screen of the first boss, as its list's join button opens it.
           auto& activity = Activity::Instance();
           activity.bossFight().setTargetBoss(activity.bosses().getAllBoss().front());
           navigator().go(route::Activity{ActMenu::BOSS, true});
         }},
        {"friends", [] { navigator().go(route::Friends{}); }},
        {"mail", [] { navigator().go(route::Mail{}); }},
        {"ladder", [] { navigator().go(route::RankMatch{}); }},
        {"expedition", [] { navigator().go(route::Expedition{}); }},
        {"tower", [] { navigator().go(route::Tower{}); }},
        {"arena", [] { navigator().go(route::Arena{}); }},
        {"activity: arena", [] { navigator().go(route::Activity{ActMenu::ARENA}); }},
        {"guild hall", [] { navigator().go(route::Guild{}); }},
        {"mining field", [] { navigator().go(route::Mining{}); }},
        {"city", [] { navigator().go(route::Home{}); }}};
  }

  // A popup of the first line-up card's detail, opened as its button does.
  template <class Popup>
  static void openOnDetail() {
    navigator().go(route::PlayStates{1, true});
    auto* detail = dynamic_cast<CardFormationDetailView*>(runningScene().getCurrentView());
    if (!detail || !detail->getCurrentShowCard()) return;
    ModalPopup::open<Popup>(detail->getCurrentShowCard(), base::Weak<CardDetailListener>(detail),
                            CardFormationDetailView::kPopupPriority);
  }

  // The longest frame of a screen's first frames, a second and a half of them by default.
  double visit(const std::function<void()>& enter, int frames = 90) {
    double longest = millisecondsOf([&] {
      enter();
      frame();
    });
    for (int count = 0; count < frames; ++count)
      longest = std::max(longest, millisecondsOf([this] { frame(); }));
    return longest;
  }

  // The game's processor share while the screen shown is left alone, over that much of the game's time.
  // Frames follow the window's own loop: once two frames in a row found nothing due before the next
  // interval, the loop sleeps until the next timer, a second at most, and then takes one step over the
  // whole sleep. The share is the processor time of this process over the game's time, so it holds the
  // stand-in's ticks besides the game.
  double idlePercent(double seconds) {
    constexpr double kLongestSleep = 1;
    const double interval = scheduler().frameInterval();
    const double start = processorSeconds();
    int stillFrames = 0;
    double passed = 0, dt = interval;
    while (passed < seconds) {
      game.deviceTime.advance(dt);
      game.server.tick(dt);
      Director::Instance().step(dt);
      _window.present();
      passed += dt;
      const double untilNeeded = Director::Instance().isInTransition() ? 0 : scheduler().secondsUntilDue();
      stillFrames = untilNeeded > interval ? stillFrames + 1 : 0;
      dt = stillFrames >= 2 ? std::min(untilNeeded, kLongestSleep) : interval;
    }
    return 100 * (processorSeconds() - start) / passed;
  }

  // Twelve against twelve, each striking the card across the field.
  static proto::NormalBattleResult fullField(int rounds) {
    constexpr int kSide = 12;
    proto::NormalBattleResult record = duel(0);
    const auto leaders = record.cards();
    record.clear_cards();
    for (int index = 0; index < 2 * kSide; ++index) {
      auto& card = *record.add_cards() = leaders[index / kSide];
      card.set_index(index + 1);
      card.set_init_pos(kAttackerCells.first + index);
    }
    for (int turn = 0; turn < rounds * 2 * kSide; ++turn) {
      const int round = turn / (2 * kSide) + 1, index = turn % (2 * kSide);
      proto::CardTurnEvent start;
      start.set_card_index(index + 1);
      start.set_cur_round(round);
      append(record, PbEventType::EventTypeTurn, start);
      proto::CardAttackEvent attack;
      attack.set_attacker(index + 1);
      auto& hit = *attack.add_sub_attack();
      hit.set_target((index + kSide) % (2 * kSide) + 1);
      hit.set_damage(25);
      hit.set_final_hp(1000 - 25 * round);
      append(record, PbEventType::EventTypeAttack, attack);
    }
    return record;
  }

  // The first stage's battle, with the server's check already in hand, so that only the entering counts.
  double visitTheBattle() {
    const base::Owner listener;
    fight::Check check;
    net().registMsgCallback<proto::FightErrorBS2CS>(
        &listener, [&](const proto::FightErrorBS2CS& reply) { check = fight::keep(reply); });
    const StagePtr stage = Scenario::Instance().getStageById(Scenario::kFirstStageId);
    Scenario::Instance().reqPVEFightCheck(stage);
    game.waitUntil([&] { return check != nullptr; }, 2, "the fight check");
    return visit([&] { navigator().go(route::Battle{fight::Stage{check, stage}}); });
  }

  // Every screen and a fight. A day passes first, which brings back stamina and tries.
  void playARound(int framesOnEach = 90) {
    game.server.skip(24 * 3600);
    for (const auto& entrance : entrances()) {
      visit(entrance.enter, framesOnEach);
      frame();
    }
    game.prepareStage(Scenario::kFirstStageId);
    game.fightToTheEnd();
    frame();
    game.leaveResult();
    game.advance(2);
  }

private:
  Window _window{"Trelvonic bench", game.window};
};

// First, while the process holds nothing else.
TEST_F(Bench, Home) {
  game.loginAs(players::veteran());
  for (int count = 0; count < 120; ++count) frame();
  bench::report("home_rss_mib", residentMib(), {}, Judged::ByMedian);
}

// Home again after every screen and a fight, twice: what the screens leave behind for later.
TEST_F(Bench, HomeAfterATour) {
  game.loginAs(players::veteran());
  playARound();
  playARound();
  navigator().go(route::Home{});
  for (int count = 0; count < 120; ++count) frame();
  bench::report("toured_home_rss_mib", residentMib(), {}, Judged::ByMedian);
}

// The first round decodes the battle's pictures; the later ones find them.
TEST_F(Bench, BattleFrames) {
  Figure figure{"battle_frame_p99_ms", {}, 8};
  game.loginAs(players::veteran());
  for (int round = 0; round < kRounds; ++round) {
    replay(proto::PVE_NORMAL, fullField(5));
    std::vector<double> times;
    while (scheduler().timeScale() != 1) times.push_back(millisecondsOf([this] { frame(); }));
    figure.rounds.push_back(bench::percentile(times, 0.99));
  }
  bench::report(figure);
}

// The camera closes in on a fallen leader, while the sharp tiles of the ground under it are read. Every frame
// of the camera's moves paints the whole screen enlarged, which takes about as long as the battle's limit
// on this kind of machine with or without the tiles; the figure is followed, not judged.
TEST_F(Bench, KillZoomFrames) {
  Figure figure{"kill_zoom_frame_p99_ms"};
  game.loginAs(players::veteran());
  for (int round = 0; round < kRounds; ++round) {
    preview(proto::PVE_NORMAL);
    BattleCardView* leader = nullptr;
    for (const auto& [index, card] : battle().getCards()) {
      if (!card->getOrgCard() && !leader) leader = screen().getCardViewByCardPos(card->getPos());
    }
    ASSERT_NE(leader, nullptr);
    leader->getData()->setIsPrimary(true);
    Task<> falling = leader->playDead(false);
    falling.start();
    std::vector<double> times;
    while (!falling.isDone()) times.push_back(millisecondsOf([this] { frame(); }));
    figure.rounds.push_back(bench::percentile(times, 0.99));
  }
  bench::report(figure);
}

// Each round a fresh client visits every screen twice: the first visits decode their pictures, the second
// find them kept. The slowest screens are named, with their worst first visit and worst revisit.
TEST_F(Bench, ScreenSwitches) {
  constexpr size_t kNamed = 10;
  Figure figure{"screen_switch_max_ms", {}, 33}, revisits{"screen_revisit_max_ms"};
  // By the bench's name of the entrance: the worst of each pass over the rounds, and the view it showed.
  struct Worst {
    double ms[2] = {};
    std::string shown;
  };
  std::map<std::string, Worst> worst;
  for (int round = 0; round < kRounds; ++round) {
    game.loginAs(players::veteran());
    double longest[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
      const auto keep = [&](double ms, const std::string& name) {
        longest[pass] = std::max(longest[pass], ms);
        Worst& entry = worst[name];
        if (ms > entry.ms[pass]) entry.ms[pass] = ms;
        entry.shown = shownScreen();
      };
      // The battle goes first: the campaign then shows the chapter of the stage fought, on both passes alike.
      keep(visitTheBattle(), "the first stage's battle");
      for (const Entrance& entrance : entrances()) keep(visit(entrance.enter), entrance.name);
    }
    figure.rounds.push_back(std::max(longest[0], longest[1]));
    revisits.rounds.push_back(longest[1]);
    game.close();
  }
  std::vector<std::pair<std::string, Worst>> slowest(worst.begin(), worst.end());
  std::ranges::sort(slowest, std::greater{},
                    [](const auto& entry) { return std::max(entry.second.ms[0], entry.second.ms[1]); });
  bench::note(
      fmt::format("{} screens visited; the slowest, worst first visit / worst revisit:", worst.size()));
  for (size_t index = 0; index < std::min(kNamed, slowest.size()); ++index) {
    const auto& [name, entry] = slowest[index];
    bench::note(fmt::format("  {:.1f} / {:.1f} ms  {} ({})", entry.ms[0], entry.ms[1], name, entry.shown));
  }
  bench::report(figure);
  bench::report(revisits);
}

// Each screen is left to settle for a few seconds, then left alone for ten seconds of the game's time,
// three times over, against the city's limit.
TEST_F(Bench, IdleScreens) {
  constexpr double kSettle = 5, kIdleSpan = 10, kLimit = 3;
  const std::vector<Entrance> idling = {
      {"city", [] { navigator().go(route::Home{}); }},
      {"campaign", [] { navigator().go(route::Scenario{}); }},
      {"draw_hall", [] { navigator().go(route::Lottery{}); }},
      {"activity_hall", [] { navigator().go(route::Activity{}); }},
      {"mining_field", [] { navigator().go(route::Mining{}); }},
      {"guild_hall", [] { navigator().go(route::Guild{}); }},
      {"line_up", [] { navigator().go(route::PlayStates{}); }},
      {"bag", [] { navigator().go(route::Bag{}); }},
      {"shop", [] { navigator().go(route::Shop{}); }},
      {"quests", [] { navigator().go(route::Quest{}); }},
      {"talents", [] { navigator().go(route::Talent{}); }},
      {"tower", [] { navigator().go(route::Tower{}); }},
      {"arena", [] { navigator().go(route::Arena{}); }},
      {"expedition", [] { navigator().go(route::Expedition{}); }},
      {"ladder", [] { navigator().go(route::RankMatch{}); }},
      {"friends", [] { navigator().go(route::Friends{}); }},
      {"mail", [] { navigator().go(route::Mail{}); }},
  };
  std::vector<Figure> figures;
  for (const Entrance& screen : idling)
    figures.push_back({"idle_" + screen.name + "_cpu_percent", {}, kLimit});
  game.loginAs(players::veteran());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t index = 0; index < idling.size(); ++index) {
      idling[index].enter();
      game.advance(kSettle);
      figures[index].rounds.push_back(idlePercent(kIdleSpan));
    }
  }
  bench::note("idle shares in the bench: the game's loop on its own clock, with the stand-in in the process");
  for (const Figure& each : figures) bench::report(each);
}

// Until the frame after it has been shown.
TEST_F(Bench, FullLoad) {
  constexpr int kCount = 2000;
  game.loginAs(players::veteran());
  proto::PlayerBaseInformation state = game.serverPlayer().state();
  const auto fill = [](auto& pieces) {
    for (int kinds = pieces.size(), id = 100000; pieces.size() < kCount; ++id) {
      auto piece = pieces[kinds - 1 - id % 3];
      piece.set_id(id);
      pieces.Add(std::move(piece));
    }
  };
  fill(*state.mutable_card()->mutable_card());
  fill(*state.mutable_equipment()->mutable_equipment());
  bench::report("full_load_ms", millisecondsOf([&] {
                  player().update(state);
                  package().update(state);
                  frame();
                }));
}

// Sixty rounds over every screen and a fight. Each screen shows for a third of a second, which is long
// enough for its pictures and replies; memory is what the rounds are for. The bench's stand-in and window
// share the process, so its memory is more than the game's own.
TEST_F(Bench, Soak) {
  constexpr int kFramesOnEach = 20, kWarmRounds = 10, kLastRound = 60;
  game.loginAs(players::veteran());
  // Each reading is taken at the city, six seconds after entering it: by then the pictures that the last
  // screen left behind have been let go by the pass that comes every 150 frames, which two seconds may or
  // may not include. Pictures are packed in the background: what they hold meanwhile is not growth.
  const auto cityMib = [this] {
    navigator().go(route::Home{});
    game.advance(6);
    std::this_thread::sleep_for(500ms);
    return residentMib();
  };
  // A single reading still moves by a few MiB with the pictures that happen to be held at that moment, so
  // the growth is read from the line through a reading after every round from the tenth on.
  std::vector<std::pair<double, double>> readings;
  for (int round = 1; round <= kLastRound; ++round) {
    playARound(kFramesOnEach);
    if (round >= kWarmRounds) readings.emplace_back(round, cityMib());
  }
  const bench::Line trend = bench::leastSquares(readings);
  const auto [lowest, highest] = std::ranges::minmax(readings | std::views::values);
  const double last = readings.back().second;
  bench::note(
      fmt::format("soak: {:.1f} MiB after round {}, {:.1f} MiB after round {}; {} readings from {:.1f} "
                  "to {:.1f} MiB; the fitted line moves {:+.2f} MiB every ten rounds",
                  readings.front().second, kWarmRounds, last, kLastRound, readings.size(), lowest, highest,
                  10 * trend.slope));
  bench::report("soak_rss_mib", last, 150, Judged::ByMedian);
  bench::report("soak_growth_percent", 100 * (trend.at(kLastRound) / trend.at(kWarmRounds) - 1), 2,
                Judged::ByMedian);
}

// The start-up's pause before it loads, then the login screen's intro, which plays while the fade over
// white brings that screen in. What the player waits for beyond them is what the limit allows.
double launchLimitSeconds() {
  constexpr double kStartPause = 0.1, kFade = 0.6, kAllowance = 0.3;
  const double intro = bench::introSeconds();
  bench::note(
      fmt::format("launch limit: start-up pause {} s + the longer of the fade ({} s) and the intro ({} s) "
                  "+ {} s",
                  kStartPause, kFade, intro, kAllowance));
  return kStartPause + std::max(kFade, intro) + kAllowance;
}

TEST(RealWindow, ANewPlayerFromLaunchToTheCity) {
  std::vector<Figure> figures{{"launch_to_tap_s", {}, launchLimitSeconds()},
                              {"title_idle_cpu_percent", {}, 10},
                              {"city_idle_cpu_percent", {}, 3},
                              {"city_rss_mib", {}, 100, Judged::ByMedian},
                              {"title_rss_mib", {}, 80, Judged::ByMedian},
                              {"title_idle_xserver_cpu_percent"},
                              {"city_idle_xserver_cpu_percent"},
                              {"title_peak_rss_mib", {}, 80, Judged::ByMedian}};
  if (displayProcess == 0) {
    for (const Figure& figure : figures) bench::reportUnmeasured(figure.name, figure.limit, "no X server");
    return;
  }
  std::string renderers;
  for (int round = 0; round < kWindowRounds; ++round) {
    const bench::WindowRound played = bench::playAsANewPlayer(displayProcess);
    const double values[] = {played.launchToTapSeconds, played.titleIdlePercent,    played.cityIdlePercent,
                             played.cityResidentMib,    played.titleResidentMib,    played.titleServerPercent,
                             played.cityServerPercent,  played.titlePeakResidentMib};
    for (size_t index = 0; index < figures.size(); ++index) figures[index].rounds.push_back(values[index]);
    renderers += " " + played.renderer;
  }
  bench::note("the real window, 640x960, drawn by the renderer that the game chose:" + renderers);
  for (const Figure& figure : figures) bench::report(figure);
}

// Says nothing but what has gone wrong.
class FailurePrinter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) fmt::print(stderr, "{}\n", result.message());
  }
};

}  // namespace
}  // namespace client

int main(int argc, char** argv) {
  // The window run's veteran starts on these, and nothing is measured.
  if (argc == 3 && std::string_view(argv[1]) == "--veteran-files") {
    bench::writeVeteransFiles(argv[2]);
    return 0;
  }
  setenv("SDL_AUDIODRIVER", "dummy", false);
  std::optional<bench::Display> display;
  try {
    display.emplace();
    client::displayProcess = display->process();
  } catch (const std::exception& failure) {
    bench::note(fmt::format("{}: frames are shown on SDL's dummy display, and the real window is left out",
                            failure.what()));
    setenv("SDL_VIDEODRIVER", "dummy", true);
  }
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  const char* renderer = std::getenv("SDL_RENDER_DRIVER");
  bench::note(fmt::format(
      "{} processors, load {:.1f}; renderer {}", std::thread::hardware_concurrency(), load,
      renderer ? fmt::format("asked for by SDL_RENDER_DRIVER={}", renderer) : "as the game chooses"));

  testing::InitGoogleTest(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new client::FailurePrinter);
  if (RUN_ALL_TESTS() != 0) return 3;
  return bench::exitStatus();
}
