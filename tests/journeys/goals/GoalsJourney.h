#pragma once

#include <functional>

#include <string>
#include "base/Date.h"

#include "client/common/ControllerType.h"
#include "client/model/Navigator.h"
#include "client/view/achievement/AchievementView.h"
#include "config/achievement.pb.h"
#include "config/activity.pb.h"
#include "config/liveness.pb.h"
#include "config/quest.pb.h"
#include "journeys/boss/BossJourney.h"
#include "protocol/achievement_state.pb.h"
#include "protocol/activity.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "standin/tasks.pb.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"

namespace client {

// Plays one deed's action through the game, then looks for it wherever a goal counts it: the day's activity,
// an accepted daily task, the achievements and the seven-day missions, on the server and on screen.
class GoalsJourney : public BossJourney {
public:
  using Deed = cfg::Deed;
  using AllConfig = schema::AllConfig;

  // The daily task of the deed, taken before the action, if the board deals one at the player's level.
  static std::optional<int> dailyTaskOf(Deed deed, int level) {
    for (const auto& row : AllConfig::task()) {
      if (row.task_type() == 3 && row.goal(0).deed() == deed && row.min_level() <= level &&
          level <= row.max_level())
        return row.task_id();
    }
    return std::nullopt;
  }
  static bool hasAchievement(Deed deed) {
    return AllConfig::achievement().findIf([deed](const auto& row) { return row.condition() == deed; }) !=
           nullptr;
  }
  static std::optional<int> livenessTypeOf(Deed deed) {
    const auto* row = AllConfig::liveness().findIf([deed](const auto& step) { return step.deed() == deed; });
    return row ? std::optional(row->type()) : std::nullopt;
  }

protected:
  // Logs in as the preset with the deed's daily task accepted, on that day of the account's seven-day event,
  // and notes where every count stands.
  void arrive(const players::Preset& preset, const players::Edit& setUp, Deed deed, int eventDay = 1) {
    _deed = deed;
    const auto account = game.server.createAccount(preset);
    game.server.skip((eventDay - 1) * base::kDay);
    // What the action needs is set up on the day it is played.
    game.server.edit(account.playerId, [&](standin::Player& player) {
      setUp(player);
      const auto task = dailyTaskOf(deed, player.level());
      if (!task) return;
      auto& tasks = player.part<Trelvonic::Record::Tasks>();
      auto& daily = *tasks.add_board();
      daily.set_id(tasks.last_id() + 1);
      tasks.set_last_id(daily.id());
      daily.set_task(*task);
      daily.set_state(proto::DailyTaskMeta::Accept);
      daily.set_baseline(player.deeds().progress(deed));
    });
    game.loginAs(account);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
    _before = progress();
  }

  int64_t progress() {
    int64_t count = 0;
    game.editPlayer([&](standin::Player& player) { count = player.deeds().progress(_deed); });
    return count;
  }

  // Back along the way that the action came, to the city.
  void backToCity() {
    // Whatever closes the uppermost screen or popup, as a player finds it.
    static const char* const kWaysBack[] = {"closeHandler", "leftMenuItem", "closeMenuItem",
                                            "btnClose",     "btnHome",      "btnBack"};
    for (int step = 0; step < 6 && !navigator().isOn(ControllerType::HOME_CONTROLLER); ++step) {
      bool isTapped = false;
      for (const char* way : kWaysBack) {
        if (isTapped || !game.shows(way)) continue;
        try {
          game.tap(way);
          isTapped = true;
        } catch (const std::exception&) {
          // Covered by what lies above it.
        }
      }
      // A popup without a button closes at a touch beside it; a screen whose back button has no name, at the
      // device's back key.
      if (!isTapped && step % 2 == 0) game.tapAt({4, 480});
      if (!isTapped && step % 2 == 1) game.back();
      game.advance(1.5);
    }
    ASSERT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
    game.waitForHome();
    game.advance(2);
    runningScene().getDisplayContainer().removeAllChildren();
  }

  // Everything that counts the deed has moved by the action's count, and the server has told the client.
  void expectCountedOnServer(int64_t count) {
    game.advance(1.5);
    const int64_t now = progress();
    EXPECT_EQ(now - _before, count) << "the deed";
    const standin::Player& player = game.serverPlayer();
    if (const auto type = livenessTypeOf(_deed)) {
      int64_t var = 0;
      for (const auto& each : player.daily().liveness().liveness()) {
        if (each.type() == *type) var = each.var();
      }
      EXPECT_EQ(var, count) << "the day's activity counts from midnight";
    }
    for (const auto& daily : player.part<Trelvonic::Record::Tasks>().board()) {
      if (daily.state() == proto::DailyTaskMeta::Accept &&
          AllConfig::task().at(daily.task()).goal(0).deed() == _deed) {
        EXPECT_EQ(now - daily.baseline(), count) << "the daily task counts from its acceptance";
      }
    }
    const auto& achievements = player.state().achievement_state();
    for (const auto& row : AllConfig::achievement()) {
      if (row.condition() != _deed) continue;
      const bool isFinished = std::ranges::any_of(achievements.finished_achievement(), [&](const auto& each) {
        return each.config_id() == row.id();
      });
      const auto recorded =
          std::ranges::find(achievements.progress(), row.id(), &proto::AchievementProgress::config_id);
      EXPECT_TRUE(isFinished || (recorded != achievements.progress().end() && recorded->progress() == now))
          << "achievement " << row.id();
    }
    for (const auto& row : AllConfig::mission_info()) {
      if (row.deed() != _deed) continue;
      const auto& missions = player.part<proto::ActivityMissionInfos>().active_missions();
      const auto mission = std::ranges::find(missions, row.id(), &proto::ActivityMissionInfos::Mission::id);
      ASSERT_NE(mission, missions.end()) << "mission " << row.id();
      EXPECT_EQ(mission->var(), now) << "mission " << row.id();
    }
  }

  // The texts that the node and everything within it show.
  static std::vector<std::string> textsIn(const engine::Node& node) {
    std::vector<std::string> texts;
    if (const auto text = support::sight::textOf(node); !text.empty()) texts.push_back(text);
    for (const auto& child : node.children()) {
      for (auto& each : textsIn(*child)) texts.push_back(std::move(each));
    }
    return texts;
  }

  // The day's activity popup, opened from the city, shows the deed's row at its new count.
  void expectActivityRowShows(int64_t count, const std::string& picture) {
    const auto type = livenessTypeOf(_deed);
    ASSERT_TRUE(type);
    game.tap("menu_liveness");
    game.advance(0.8);
    const std::string row = "item_" + std::to_string(*type);
    scrollUntilWhole("liveness_items", row);
    int steps = 0;
    for (const auto& each : AllConfig::liveness()) steps += each.type() == *type;
    const auto texts = textsIn(game.node(row));
    EXPECT_THAT(texts, testing::Contains(fmt::format("({}/{})", std::min<int64_t>(count, steps), steps)));
    game.advance(0.5);
    game.picture("goals/" + picture);
    game.tapAt({4, 4});
    game.advance(0.6);
  }

  // The achievement screen, opened from the city's building, shows the deed's chain at its new count.
  void expectAchievementShows(const std::string& picture) {
    const auto* chain =
        AllConfig::achievement().findIf([this](const auto& row) { return row.condition() == _deed; });
    ASSERT_NE(chain, nullptr);
    support::tapBuilding(game, "sprite_chengjiu0");
    game.waitFor("AchievementView", 2);
    game.advance(0.5);
    game.tap("tab" + std::to_string(chain->sheet_type() + 1));
    game.advance(0.5);
    const auto& shown = game.node<AchievementView>("AchievementView").shownList();
    const auto entry = std::ranges::find_if(shown, [this](const auto& each) {
      return AllConfig::achievement().at(each->getAchievementId()).condition() == _deed;
    });
    ASSERT_NE(entry, shown.end()) << "the chain is listed";
    const std::string row = "achievement_" + std::to_string((*entry)->getAchievementId());
    scrollUntilWhole("achievement_list", row);
    const int64_t target = (*entry)->getAchTotalProgress();
    const auto label = game.node(row).find("label_progress");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(support::sight::textOf(*label), fmt::format("{}/{}", std::min(progress(), target), target));
    game.advance(0.5);
    game.picture("goals/" + picture + "_achievement");
    backToCity();
  }

  // The quest screen, opened from the city, shows the accepted daily task of the deed at its new count.
  void expectDailyTaskShows(int64_t count, const std::string& picture) {
    const auto task = dailyTaskOf(_deed, game.serverPlayer().level());
    ASSERT_TRUE(task);
    const int64_t goal = AllConfig::task().at(*task).goal(0).count();
    game.tap("menu_task");
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the board");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.advance(0.6);
    // The task taken comes first on the board.
    const auto texts = textsIn(game.node("questRow0"));
    const std::string shown = fmt::format("({}/{})", std::min(count, goal), goal);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) { return text.ends_with(shown); }))
        << "daily task " << *task << " shows " << shown;
    game.picture("goals/" + picture + "_daily_task");
    backToCity();
  }

  // The seven-day popup, opened from the city's entry, shows the deed's first mission at its new count.
  void expectMissionShows(const std::string& picture) {
    const auto* mission =
        AllConfig::mission_info().findIf([this](const auto& row) { return row.deed() == _deed; });
    ASSERT_NE(mission, nullptr);
    if (!game.shows("bn_serverOpen"))
      game.scrollUntil(game.node("node_tbview"), [&] { return game.shows("bn_serverOpen"); });
    game.advance(1);
    game.tap("bn_serverOpen");
    game.advance(1);
    game.tap("bn_day" + std::to_string(mission->activity_type()));
    game.advance(0.5);
    game.tap("tab" + std::to_string(mission->id() / 10 % 10));
    game.advance(0.5);
    const int64_t shown = std::min(progress(), mission->var());
    EXPECT_TRUE(game.showsText(fmt::format("({}/{})", shown, mission->var()))) << "mission " << mission->id();
    game.advance(2);
    game.picture("goals/" + picture + "_mission");
    game.tap("bn_close");
    game.advance(1);
  }

private:
  // Until the row shows whole, not cut by the list's edge.
  void scrollUntilWhole(const std::string& listName, const std::string& row) {
    const auto& list = game.node(listName);
    game.scrollUntil(list, [&] {
      if (!game.shows(row)) return false;
      const auto bounds = game.node(row).worldBounds();
      const auto frame = list.worldBounds();
      return bounds.y >= frame.y && bounds.maxY() <= frame.maxY();
    });
  }

  Deed _deed = cfg::NO_DEED;
  int64_t _before = 0;
};

}  // namespace client
