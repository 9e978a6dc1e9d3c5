#pragma once

#include <string>

#include "client/model/draw/Lottery.h"
#include "client/model/package/Package.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The draw hall and the limited-time draw, reached from the city's draw hall building. Their views send
// nothing of their own.
class DrawJourney : public support::Journey {
protected:
  static constexpr int kDrawBag = 21101001;

  void openHall(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    support::tapBuilding(game, "sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
    game.advance(1);
  }

  void openSide(const std::string& side) {
    game.tap(side + "EnterBtn");
    game.advance(0.6);
  }
  void waitForReply() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 3, "the draw");
  }
  void picture(const std::string& name) {
    game.advance(0.4);
    game.picture("shop/draw_" + name);
  }
  int64_t serverGold() { return game.serverPlayer().common().money() + game.serverPlayer().common().point(); }
  int serverCards() { return game.serverPlayer().state().card().card_size(); }
  static players::Preset withDrawBags(int count) {
    return players::veteran().with([count](standin::Player& player) {
      const int64_t held = player.inventory().itemCount(kDrawBag);
      if (held > count) (void)player.treasury().spend(standin::Reward::item(kDrawBag, held - count));
      if (held < count) player.treasury().grant(standin::Reward::item(kDrawBag, count - held));
    });
  }
};

}  // namespace client
