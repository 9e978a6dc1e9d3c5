// Prints one "name value" line for each figure that the game's speed is held to. Run it by `./test --bench`.
// The stand-in runs in this process, so the memory figures include it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "base/Files.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "engine/app/Window.h"
#include "engine/render/SoftwarePainter.h"
#include "journeys/field/PreparedBattle.h"
#include "standin/player/Player.h"
#include "support/base/Folders.h"

namespace client {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr char kOpenEmptyWindow[] = "--open-empty-window";

void report(const char* name, double value) { fmt::print("{} {:.2f}\n", name, value); }

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * (values.size() - 1)));
}

double residentMib() {
  size_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / (1024.0 * 1024.0);
}

pid_t spawn(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    throw std::runtime_error(words[0] + " cannot be started");
  return process;
}

// From the process's start until `isUp` says so; then it is ended. Both figures wait in the same way, so that
// what the waiting costs falls out of their difference.
double timeUntil(std::vector<std::string> command, const std::function<bool()>& isUp) {
  pid_t process = 0;
  const double time = millisecondsOf([&] {
    process = spawn(std::move(command));
    while (!isUp()) {
      if (waitpid(process, nullptr, WNOHANG) != 0)
        throw std::runtime_error("The program ended while it started");
      std::this_thread::sleep_for(1ms);
    }
  });
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
  return time;
}

double timeToTheLoginScreen() {
  const support::TempFolder folder;
  const auto log = folder.path() / "trelvonic.log";
  return timeUntil(
      {base::programFolder() / "trelvonic", "--data-dir", folder.path(), "--window", "640x960"}, [&] {
        return exists(log) &&
               base::readFile(log).find("First frame of SceneWithTopBottom") != std::string::npos;
      });
}

// A program that opens an SDL window of the same size, says so in a file and waits.
double timeToAnEmptyWindow() {
  const support::TempFolder folder;
  const auto mark = folder.path() / "open";
  return timeUntil({"/proc/self/exe", kOpenEmptyWindow, mark}, [&] { return exists(mark); });
}

class Bench : public BattleJourney {
protected:
  // Runs one frame and issues its draws. Returns the pixels that would have to be painted.
  Rect frame() {
    game.advance(scheduler().frameInterval());
    _before.swap(_draws);
    _draws.clear();
    Director::Instance().record(_draws);
    return changedArea(_before, _draws);
  }

  void paintedFrame() {
    if (const Rect changed = frame(); !changed.isEmpty())
      repaintInSoftware(_pixels, _draws, changed, colors::kBlack);
  }

  static std::vector<std::function<void()>> entrances() {
    return {[] { navigator().go(route::Scenario{}); },
            [] { navigator().go(route::System{}); },
            [] { navigator().go(route::ActivityStage{}); },
            [] { navigator().go(route::FormationEditor{proto::BATTLE_INDEX_PVP}); },
            [] { navigator().go(route::Bag{}); },
            [] { navigator().go(route::Collection{}); },
            [] { navigator().go(route::Home{}); }};
  }

  // The longest frame of a screen's first one and a half seconds.
  double visit(const std::function<void()>& enter) {
    double longest = millisecondsOf([&] {
      enter();
      frame();
    });
    for (int count = 0; count < 90; ++count) longest = std::max(longest, millisecondsOf([this] { frame(); }));
    return longest;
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
  void playARound() {
    game.server.skip(24 * 3600);
    for (const auto& enter : entrances()) {
      visit(enter);
      paintedFrame();
    }
    game.prepareStage(Scenario::kFirstStageId);
    game.fightToTheEnd();
    paintedFrame();
    game.leaveResult();
    game.advance(2);
  }

private:
  DrawList _before, _draws;
  Bitmap _pixels{640, 960};
};

// First, while the process holds nothing else.
TEST_F(Bench, Home) {
  game.loginAs(players::veteran());
  for (int count = 0; count < 120; ++count) paintedFrame();
  report("home_rss_mib", residentMib());
}

// Home again after every screen and a fight, twice: what the screens leave behind for later.
TEST_F(Bench, HomeAfterATour) {
  game.loginAs(players::veteran());
  playARound();
  playARound();
  navigator().go(route::Home{});
  for (int count = 0; count < 120; ++count) paintedFrame();
  report("toured_home_rss_mib", residentMib());
}

TEST_F(Bench, Start) {
  std::vector<double> times;
  for (int count = 0; count < 9; ++count) times.push_back(timeToTheLoginScreen() - timeToAnEmptyWindow());
  report("start_ms", percentile(times, 0.5));
}

TEST_F(Bench, BattleFrames) {
  game.loginAs(players::veteran());
  replay(proto::PVE_NORMAL, fullField(5));
  std::vector<double> times;
  while (scheduler().timeScale() != 1) times.push_back(millisecondsOf([this] { frame(); }));
  report("battle_frame_p99_ms", percentile(times, 0.99));
}

TEST_F(Bench, ScreenSwitches) {
  game.loginAs(players::veteran());
  double longest = 0;
  // The battle goes first: the campaign then shows the chapter of the stage fought, on both rounds alike.
  visitTheBattle();
  for (const auto& enter : entrances()) visit(enter);
  longest = std::max(longest, visitTheBattle());
  for (const auto& enter : entrances()) longest = std::max(longest, visit(enter));
  report("screen_switch_max_ms", longest);
}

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
  report("full_load_ms", millisecondsOf([&] {
           player().update(state);
           package().update(state);
         }));
}

double processorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + time.tv_nsec / 1e9;
}

// The frames come at their own pace on the wall clock, as the window's loop gives them, and whatever the
// process does meanwhile on any thread counts.
TEST_F(Bench, Idle) {
  constexpr int kFrames = 600;
  game.loginAs(players::veteran());
  visit([] { navigator().go(route::System{}); });
  game.advance(60);
  paintedFrame();
  std::this_thread::sleep_for(1s);  // Pictures are packed in the background after a screen switch.
  const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(scheduler().frameInterval()));
  const double busyBefore = processorSeconds();
  const auto start = std::chrono::steady_clock::now();
  auto due = start;
  for (int count = 0; count < kFrames; ++count) {
    paintedFrame();
    std::this_thread::sleep_until(due += interval);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report("idle_cpu_percent", 100 * (processorSeconds() - busyBefore) / wall);
}

TEST_F(Bench, Soak) {
  game.loginAs(players::veteran());
  // Pictures are packed in the background: what they hold meanwhile is not growth.
  const auto settledMib = [] {
    std::this_thread::sleep_for(500ms);
    return residentMib();
  };
  for (int round = 0; round < 10; ++round) playARound();
  const double warm = settledMib();
  for (int round = 0; round < 50; ++round) playARound();
  const double last = settledMib();
  report("soak_rss_mib", last);
  report("soak_growth_percent", 100 * (last / warm - 1));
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
  setenv("SDL_VIDEODRIVER", "dummy", false);
  setenv("SDL_AUDIODRIVER", "dummy", false);
  if (argc == 3 && argv[1] == std::string_view(client::kOpenEmptyWindow)) {
    const engine::Window window("", engine::Engine::kDesignSize);
    base::writeFileAtomically(argv[2], "");
    pause();
    return EXIT_SUCCESS;
  }
  testing::InitGoogleTest(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new client::FailurePrinter);
  return RUN_ALL_TESTS();
}
