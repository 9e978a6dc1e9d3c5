#pragma once

#include <string>

#include "client/model/Navigator.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/talent/TalentMapView.h"
#include "client/view/talent/TalentView.h"
#include "engine/scene/Director.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The talent screen, reached from the city's talent building. From the city on its views send nothing.
class QuestJourneyTalent : public support::Journey {
protected:
  static constexpr int kLevelButton = 1001;

  void arrive(const players::Preset& preset) {
    game.refusesRequestsFromScreens = false;
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  // Drags the city until the talent building is in sight, and taps it.
  void openTalents() {
    engine::Node& building = *game.node("HomeView").find("sprite_tianfu0");
    for (int drag = 0; drag < 6 && !inSight(building); ++drag) {
      const bool isRight = building.worldBounds().center().x > engine::screenSize().width / 2;
      game.drag({isRight ? 500.f : 200.f, 700}, {isRight ? 200.f : 500.f, 700}, 1);
      game.advance(0.5);
    }
    game.tapAt(building.worldBounds().center());
    game.advance(1);
    ASSERT_TRUE(navigator().isOn(ControllerType::TALENT_CONTROLLER));
  }

  static bool inSight(const engine::Node& node) {
    const engine::Vec2 at = node.worldBounds().center();
    return at.x > 80 && at.x < engine::screenSize().width - 80;
  }

  TalentView& screen() const { return *game.find<TalentView>(); }
  TalentMapView& map() const { return *screen().getCurrentView(); }
  engine::Node& levelButtonOf(int root) const {
    return *game.node("#" + std::to_string(root)).childByTag(kLevelButton);
  }
  int levelOf(int root) const {
    const auto item = player().getTalentItemsByRoot(root);
    return item ? item->row->level() : 1;
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("quest/talent_" + name);
  }
};

}  // namespace client
