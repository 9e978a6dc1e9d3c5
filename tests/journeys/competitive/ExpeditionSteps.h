#pragma once

#include <gtest/gtest.h>

#include "base/Date.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "support/journey/Journey.h"

// The expedition's steps that other journeys take too: its raids from the city's bottom menu.
namespace client::expedition {

// The weakest of the made-up players: a level-7 line-up that the veteran always beats.
inline constexpr char kWeakest[] = "织席少年";
inline constexpr int kBottomEntry = 2;

inline players::Edit withTokens(int tokens) {
  return [tokens](standin::Player& player) { player.daily().mutable_command()->set_current(tokens); };
}

// Every other player is under protection, so a search can find only the one named.
inline players::Edit leavingOpenOnly(const char* nickname) {
  return [nickname](standin::Player& player) {
    auto& game = player.game();
    const standin::Player* open = game.players().findByNickname(nickname);
    ASSERT_NE(open, nullptr);
    for (const standin::Player* each : game.players().all()) {
      if (each->id() != player.id() && each != open)
        game.players()
            .find(each->id())
            ->part<proto::PlayerPVPBaseInfo>()
            .set_protecttime(game.clock().now() + base::kHour);
    }
  };
}

inline void openExpedition(support::Game& game) {
  game.tap("bottomEntry" + std::to_string(kBottomEntry));
  game.waitFor("ExpeditionView");
  game.waitUntil([] { return gameData().getExpeditionInstance()->getPVPQueryFlag(); }, 5, "the raid data");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
}
inline void search(support::Game& game) {
  game.tap("btnSearch");
  game.waitUntil([&] { return game.shows("btnStartBattle") && !game.textOf("labelTargetName").empty(); }, 5,
                 "a target");
}
// Leaves the screen for the battle, and comes back to it.
inline void fightAndReturn(support::Game& game) {
  game.waitUntil([&] { return !game.shows("ExpeditionView"); }, 5, "the battle");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("ExpeditionView");
}

}  // namespace client::expedition
