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
#include "support/journey/City.h"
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
    support::tapBuilding(game, "sprite_kapai0");
    game.waitFor("CardBagView", 2);
    game.advance(1);
  }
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
