#pragma once

#include <string>

#include "client/framework/Localization.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/ladder.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The competitive modes, each reached from the city by its building. The screens send nothing themselves.
class CompetitiveJourney : public support::Journey {
protected:
  void start(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens at each arrival, over the buildings.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void openLadder() {
    support::tapBuilding(game, "sprite_jingjichang0");
    game.waitFor("PvpRankMatchView");
    game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  void openTower() {
    support::tapBuilding(game, "sprite_tongtianta0");
    game.waitFor("BableView");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("competitive/" + name);
  }
  // Expects a question with that text, and answers it.
  void answer(const std::string& text, bool confirm = true) {
    game.waitForText(text, 2);
    game.advance(0.6);
    game.tapText(_tr(confirm ? "ok" : "cancel"));
    game.advance(0.3);
  }
  const record::Ladder& serverLadder() { return game.serverPlayer().part<record::Ladder>(); }
  int64_t gold() { return game.serverPlayer().common().money(); }
};

}  // namespace client
