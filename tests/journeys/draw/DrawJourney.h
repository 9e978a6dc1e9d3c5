#pragma once

#include <string>

#include "client/model/draw/Lottery.h"
#include "client/model/package/Package.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/player/Player.h"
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
    tapBuilding("sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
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
