#pragma once

#include <stdexcept>

#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/item/Props.h"
#include "client/model/player/Player.h"
#include "client/view/bag/BagView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The item bag, entered from the city's bag building, and the collection book, from the bottom menu. From
// the city on, the screens send nothing themselves: a request of a view fails the journey.
class CardScreensJourneyBags : public support::Journey {
protected:
  static constexpr int kBox = 20701001;
  static constexpr int kKey = 20601001;
  static constexpr int kBun = 20801002;
  // A gift box that opens at level 10.
  static constexpr int kLevelGift = 22501001;

  // A card chip of a general of the first country whom a fresh player does not have.
  static const cfg::CombineSummaryConfig& chipRecipe() {
    const auto* recipe = schema::AllConfig::combinesummary().findIf([](const cfg::CombineSummaryConfig& row) {
      const auto* chip = schema::AllConfig::item().find(row.id());
      const auto* unit = schema::AllConfig::unit().find(row.target_item());
      return chip && chip->item_type() == 3 && unit && unit->country1() == 1 && unit->card_max_rank() <= 2;
    });
    if (!recipe) throw std::logic_error("no card chip of the first country");
    return *recipe;
  }

  void loginWithThingsToUse(int level = 10) {
    const auto& recipe = chipRecipe();
    game.refusesRequestsFromScreens = false;
    game.loginAs(players::fresh().atLevel(level).with([&recipe](standin::Player& player) {
      using standin::Reward;
      player.treasury().grant({Reward::item(kBox, 3), Reward::item(kKey, 2), Reward::item(kBun, 5),
                               Reward::item(recipe.id(), recipe.consume(0).array(2)),
                               Reward::item(kLevelGift, 1), Reward::coins(50000)});
    }));
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  // Turns the bottom menu to its end, where the collection is, and enters it (the entries count from 0).
  void openCollection() {
    game.advance(1);
    runningScene().getDisplayContainer().removeAllChildren();
    game.drag({540, 60}, {200, 60});
    game.advance(1);
    game.tap("bottomEntry5");
    game.advance(0.5);
  }

  BagView& bag() const { return *game.find<BagView>(); }

  // Taps the slot of the first stack of that item in the shown tab.
  void highlight(int configId) {
    const auto& list = bag().list();
    for (size_t index = 0; index < list.size(); ++index) {
      if (list[index]->getConfigId() == configId) return game.tap("bagSlot" + std::to_string(index + 1));
    }
    throw std::logic_error("the tab does not show the item");
  }

  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("cards/" + name);
  }
  void waitForReply() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
    game.advance(0.2);
  }
};

}  // namespace client
