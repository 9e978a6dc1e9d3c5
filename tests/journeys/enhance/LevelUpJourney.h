#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "client/model/Navigator.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "config/skill.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// A card made stronger from its detail, reached from the city by the line-up button, and experience spent
// from the item bag. The screens send nothing themselves: a request of a view fails the journey.
class ImprovementJourneyLevelUp : public support::Journey {
protected:
  static constexpr int kAle = 22401001;

  void openDetail(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens at each arrival, over the buildings.
    runningScene().getDisplayContainer().removeAllChildren();
    game.tap("menu_playState");
    game.advance(0.5);
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("lineUpItem1");
    game.advance(0.5);
  }
  // Swipes the carousel on until the card shown passes the test.
  void swipeUntil(const std::function<bool(const Card&)>& test) {
    for (int step = 0; step < 6 && !test(*detail().getCurrentShowCard()); ++step) {
      const engine::Vec2 from{320, runningScene().size().height * 0.7f};
      game.drag(from, {from.x - 200, from.y});
      game.advance(0.5);
    }
    if (!test(*detail().getCurrentShowCard())) throw std::logic_error("no card of the line-up fits");
  }
  CardFormationDetailView& detail() {
    auto* view = game.find<CardFormationDetailView>();
    if (!view) throw std::logic_error("the card detail is not shown");
    return *view;
  }
  // Grants twice the items of the card's next recipe, and the coins.
  void grantRecipeOf(int configId) {
    const auto& recipe = schema::AllConfig::combinesummary().at(configId);
    game.editPlayer([&recipe](standin::Player& player) {
      for (const auto& entry : recipe.consume()) {
        if (entry.array(0) == 6)
          player.treasury().grant(standin::Reward::item(entry.array(1), 2 * entry.array(2)));
        if (entry.array(0) == 4) player.treasury().grant(standin::Reward::coins(2 * entry.array(2)));
      }
    });
    game.advance(0.3);
  }
  void waitForReply() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
    game.advance(0.1);
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("improvement/" + name);
  }
};

}  // namespace client
