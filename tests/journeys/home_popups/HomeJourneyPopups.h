#pragma once

#include "base/Date.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widget/Button.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The popups of the home screen. From the city on their views send nothing: a request of theirs fails the
// journey. The login screen still sends its own, so the check waits for the city.
class HomeJourneyPopups : public support::Journey {
protected:
  static constexpr engine::Vec2 kOutside{4, 480};

  // The ranking and the top rechargers' popups still send their own requests.
  HomeJourneyPopups() { game.refusesRequestsFromScreens = false; }

  // The player's account is this many days old.
  void start(const players::Preset& preset = players::veteran(), int days = 0) {
    const auto account = game.server.createAccount(preset);
    game.server.skip(days * base::kDay + base::kMinute);
    game.loginAs(account);
    game.refusesRequestsFromScreens = true;
    engine::notifications().observe(EventType::UPDATE_TIP, this, [this] { ++tipUpdates; });
  }

  void openBuilding(const std::string& sprite) {
    const engine::Node& building = *game.node("HomeView").find(sprite);
    for (int drags = 0; drags < 20 && std::abs(building.worldBounds().center().x - 320) > 150; ++drags) {
      game.drag({320, 700}, {building.worldBounds().center().x < 320 ? 350.f : 290.f, 700});
      game.advance(1);
    }
    game.tapAt(building.worldBounds().center());
    game.advance(1);
  }

  void openEntry(const std::string& name) {
    if (!game.shows(name)) game.scrollUntil(game.node("node_tbview"), [&] { return game.shows(name); });
    game.advance(1);
    game.tap(name);
    game.advance(1);
  }

  bool isEnabled(const std::string& button) const { return game.node<engine::Button>(button).isEnabled(); }
  bool says(const std::string& key) const { return game.showsText(_tr(key)); }

  // Leaves the reply waiting until the spinner has given up and its complaint is dismissed.
  void tapAndOutwait(const std::string& button) {
    game.server.holdReplies();
    game.tap(button);
    game.advance(16);
    if (says("connect_timeout")) game.tapText(_tr("ok"));
  }

  void releaseReplies() {
    game.server.releaseReplies();
    game.advance(0.5);
  }

  int tipUpdates = 0;
};

}  // namespace client
