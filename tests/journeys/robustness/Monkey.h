#pragma once

#include <functional>
#include <map>
#include <set>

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
  // A building of the city, an entry of the bottom menu, an icon of the top row or a tab, whichever was taken
  // least often.
  void takeAWayIn();

  // The screens, by their controllers' classes, and the popups, by theirs, that the monkey has seen.
  const std::set<std::string>& screensSeen() const { return _screens; }
  const std::set<std::string>& popupsSeen() const { return _popups; }

private:
  // Whether a node that takes taps, with its description, is one to choose.
  using Choice = std::function<bool(const engine::Node&, const std::string&)>;

  void tapButton();
  void tapTwice();
  void tapAnywhere();
  void enterBuilding();
  void drag();
  void dragAList();
  void fling();
  void turnWheel();
  void type();
  void goBack();
  void wait();

  // Of the buttons, rows and edit boxes that a touch reaches, one that was tapped least often.
  std::optional<engine::Vec2> chooseTarget(const Choice& suits, bool prefersExits = false);
  engine::Vec2 anywhere();
  bool isHome() const;
  void comeBackAfterQuitting();
  void look();

  support::Game& _game;
  base::Dice& _dice;
  std::map<std::string, int> _taps;
  std::set<std::string> _screens;
  std::set<std::string> _popups;
};

}  // namespace robustness
