/*
 * Signs a veteran in and swaps the view for a screen-sized button, so that a touch which slips
 * past a dialog raises a count the tests can compare.
 */
#pragma once

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "support/journey/Journey.h"

// A veteran on a screen that is one great button, which counts the taps that get past the dialogs.
class FrameworkJourney : public support::Journey {
protected:
  static constexpr engine::Vec2 kBeside{320, 130};
  static constexpr double kGrowing = 0.6;

  void SetUp() override {
    game.loginAs(players::veteran());
    game.advance(1);
    client::runningScene().getDisplayContainer().removeAllChildren();

    const auto screen = engine::make<engine::Button>();
    screen->setSize(engine::screenSize());
    screen->setPosition(engine::screenCenter());
    screen->add<engine::Sprite>("regist/loadingBg.png")->setPosition(engine::screenCenter());
    screen->tapped.connect(this, [this] { ++tapsBelow; });
    client::runningScene().replaceView(screen, {.hideBars = true});
  }

  template <class T>
  T& open(const std::shared_ptr<T>& popup) {
    // The popup is often passed as a temporary, so the returned reference is good only while the
    // scene keeps the view. The wait that follows lets the popup finish opening before a test taps
    // it.
    client::runningScene().addChildView(popup);
    game.advance(kGrowing);
    return *popup;
  }

  bool isEnabled(const std::string& button) { return game.node<engine::Button>(button).isEnabled(); }

  int tapsBelow = 0;
};
