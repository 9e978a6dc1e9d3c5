#pragma once

#include <string>

#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Equipment.h"
#include "client/model/package/Package.h"
#include "client/view/card_bag/CardBagView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The card bag, reached from the city's building. Its views send nothing of their own.
class CardBagJourney : public support::Journey {
protected:
  void openBag(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    runningScene().getDisplayContainer().removeAllChildren();
    tapBuilding("sprite_kapai0");
    game.waitFor("CardBagView", 2);
    game.advance(1);
  }
  // Brings the building into view first, as a player would.
  void tapBuilding(const std::string& sprite) {
    for (int fling = 0; fling < 4 && !onScreen(sprite); ++fling) {
      const bool isRight = part(sprite).worldBounds().center().x > 320;
      game.fling(isRight ? engine::Vec2{500, 700} : engine::Vec2{140, 700},
                 isRight ? engine::Vec2{140, 700} : engine::Vec2{500, 700});
      game.advance(2);
    }
    game.tapAt(part(sprite).worldBounds().center());
    game.advance(0.3);
  }
  bool onScreen(const std::string& sprite) const {
    const float x = part(sprite).worldBounds().center().x;
    return x > 40 && x < 600;
  }
  engine::Node& part(const std::string& name) const { return *game.node("HomeView").find(name); }
  CardBagView& bag() const { return *game.find<CardBagView>(); }

  void picture(const std::string& name) {
    game.advance(0.8);
    game.picture("cards/" + name);
  }
  // Chooses a grade in the filter popup.
  void filterBy(int grade) {
    game.tap("bn_filter");
    game.advance(0.5);
    picture("card-bag-filter");
    game.tapText(_tr("pop_star_%{count}", {{"count", std::to_string(grade)}}));
    game.tap("pop4Confirm");
    game.advance(0.5);
  }
  int64_t serverCoins() { return game.serverPlayer().common().coin(); }
};

}  // namespace client
