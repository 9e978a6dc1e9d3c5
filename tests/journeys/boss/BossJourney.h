#pragma once

#include <string>

#include "../activity/ActivityHallJourney.h"
#include "client/model/activity/Activity.h"
#include "client/model/boss/Boss.h"
#include "client/model/boss/BossFight.h"
#include "client/view/boss/ActivityBossBattleView.h"
#include "client/view/boss/ActivityBossListView.h"
#include "engine/widget/Button.h"
#include "standin/bosses.pb.h"
#include "standin/core/Game.h"
#include "support/standin/StandinHost.h"

namespace client {

// The world boss, reached from the city through the hall's boss tab. The stand-in's clock starts on a
// Monday at 10:00: Hua Xiong (boss 1) is held from 12:00 to 13:00, Dong Zhuo (boss 3) from 20:00.
class BossJourney : public ActivityHallJourney {
protected:
  static constexpr int kHuaXiong = 1;
  static constexpr int64_t kNoon = support::StandinHost::kStartTime + 2 * base::kHour;

  // A player with a saved line-up, a minute before the noon window opens.
  void arriveBeforeNoon() {
    game.server.setTime(kNoon - base::kMinute);
    loginAs(support::players::veteran());
  }

  void openBossTab() {
    openHall();
    tapTab(ActMenu::BOSS);
    game.waitUntil([this] { return game.find<ActivityBossListView>() != nullptr; }, 2, "the boss list");
  }

  static Boss& boss(int id) { return *Activity::Instance().bosses().getBossById(id); }
  ActivityBossBattleView* fightScreen() const { return game.find<ActivityBossBattleView>(); }
  ActivityBossListView* list() const { return game.find<ActivityBossListView>(); }

  bool isEnabled(const std::string& name) const { return game.node<engine::Button>(name).isEnabled(); }

  // What the shared boss has left on the server.
  void setHpLeftOnServer(int id, int64_t hp) {
    game.server.editWorld([id, hp](standin::Game& world) {
      for (auto& window : *world.shared<record::WorldBosses>().mutable_boss())
        if (window.id() == id) window.set_hp(hp);
    });
  }

  // Fights at once with the saved line-up, and comes back to the fight screen.
  void quickFight() {
    game.tap("bossQuickBattle");
    game.fightToTheEnd();
    game.leaveResult();
    game.waitUntil([this] { return fightScreen() != nullptr; }, 5, "the way back to the boss");
    game.advance(0.5);
  }

  void bossPicture(const std::string& name) { picture("boss_" + name); }
};

}  // namespace client
