#pragma once

#include <string>

#include "client/model/line_up/PlayStates.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/line_up/CardFormationListView.h"
#include "engine/text/BitmapLabel.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The line-up list, reached from the city's line-up button. Its views send nothing of their own.
class LineUpListJourney : public support::Journey {
protected:
  void openList(const players::Preset& preset) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    runningScene().getDisplayContainer().removeAllChildren();
    game.tap("menu_playState");
    game.waitFor("CardFormationListView", 2);
    game.advance(1);
  }
  CardFormationListView& list() const { return *game.find<CardFormationListView>(); }
  bool showsRedCost() const { return shown("labelCostOver"); }
  bool showsNormalCost() const { return shown("labelCost"); }
  bool shown(const std::string& name) const {
    const engine::Node* node = game.node("CardFormationListView").find(name);
    return node && node->isVisibleInTree();
  }

  void picture(const std::string& name) {
    game.advance(0.8);
    game.picture("cards/" + name);
  }
};

}  // namespace client
