#pragma once

#include <map>

#include "base/Random.h"
#include "support/journey/Game.h"

namespace robustness {

// A player without a plan, who does nothing that a finger and a keyboard could not do.
class Monkey {
public:
  Monkey(support::Game& game, base::Dice& dice) : _game(game), _dice(dice) {}

  // One gesture, and a pause that is often too short for the screen to come to rest.
  void play();
  // Tries whatever the screens offer until the home screen takes touches. Throws when nothing leads there.
  void findTheWayHome();

private:
  void tapButton();
  void tapTwice();
  void tapAnywhere();
  void drag();
  void fling();
  void turnWheel();
  void type();
  void goBack();
  void wait();

  // Of the buttons, rows and edit boxes that a touch reaches, one that was tapped least often.
  std::optional<engine::Vec2> chooseTarget(bool prefersExits);
  engine::Vec2 anywhere();
  bool isHome() const;
  void comeBackAfterQuitting();

  support::Game& _game;
  base::Dice& _dice;
  std::map<std::string, int> _taps;
};

}  // namespace robustness
