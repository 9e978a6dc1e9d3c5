#include "Monkey.h"

#include <fmt/format.h>

#include <ranges>

#include "base/Log.h"
#include "client/framework/Net.h"
#include "client/view/battle/board/BattleGrid.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"

namespace robustness {
using namespace engine;
namespace sight = support::sight;
namespace {

constexpr int kMostTriesToGetHome = 400;
// An exit is tried this many times before the other buttons have their turn.
constexpr int kExitHeadStart = 3;
constexpr std::array kExitWords{"Home'", "Close", "Leave", "Back", "Skip", "btnEnter"};
constexpr std::array kPauses{0.0, 0.0, 0.1, 0.3, 0.6, 1.2};
constexpr std::array kKeys{Key::Enter, Key::Enter, Key::Backspace, Key::Delete,
                           Key::Left,  Key::Home,  Key::SelectAll};
constexpr std::array kTexts{"3",     "0",    "-1",          "99999999999999999999", "WELCOME", "常山赵子龙",
                            "a@b.c", "%s%n", "%{count} {}", "<font color='",        " \t\n",   "🐎\xff"};

bool takesTaps(const Node& node) {
  return dynamic_cast<const Button*>(&node) || dynamic_cast<const EditBox*>(&node) ||
         dynamic_cast<const TableCell*>(&node);
}

std::vector<NodePtr> shownTargets() {
  std::vector<NodePtr> targets;
  for (Node* node : sight::shownNodes(takesTaps)) targets.push_back(node->shared_from_this());
  return targets;
}

// Where a finger that is put down, and taken back, meets the node.
std::optional<Vec2> reach(const Node& node) {
  const auto spot = sight::spotOn(node);
  if (!spot) return std::nullopt;
  const Node* taker = dynamic_cast<const TableCell*>(&node) ? sight::enclosing<TableView>(&node) : &node;
  auto& finger = TouchDispatcher::Instance();
  finger.press(*spot);
  const bool isReached = std::ranges::count(finger.claimants(), taker) > 0;
  finger.cancel();
  return isReached ? spot : std::nullopt;
}

bool looksLikeAnExit(const std::string& description) {
  return std::ranges::any_of(
      kExitWords, [&](const char* word) { return description.find(word) < description.find(" in "); });
}

}  // namespace

void Monkey::play() {
  static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {59, &Monkey::tapButton}, {6, &Monkey::tapTwice}, {16, &Monkey::tapAnywhere},
      {7, &Monkey::drag},       {4, &Monkey::fling},    {2, &Monkey::turnWheel},
      {2, &Monkey::type},       {2, &Monkey::goBack},   {2, &Monkey::wait}};
  if (Keyboard::Instance().focus()) type();
  int64_t roll = _dice.between(0, 99);
  for (const auto& [share, gesture] : kPercentages) {
    if ((roll -= share) >= 0) continue;
    (this->*gesture)();
    break;
  }
  _game.advance(_dice.pick(kPauses));
  comeBackAfterQuitting();
}

void Monkey::findTheWayHome() {
  const auto tapsInPlay = std::exchange(_taps, {});
  for (int tries = 1; !isHome(); ++tries) {
    if (tries > kMostTriesToGetHome) {
      _game.picture("robustness/stuck");
      throw support::Driver::Failure(
          fmt::format("Nothing leads home. The screen reads: {}", fmt::join(_game.texts(), " | ")));
    }
    // The first battle's guide waits for this drag, and takes no taps.
    if (_game.shows("GuideBattleView")) _game.drag(client::cellPoint(9), client::cellPoint(13));
    const auto target = tries % 4 != 0 ? chooseTarget(true) : std::nullopt;
    _game.tapAt(target ? *target : anywhere());
    _game.advance(0.6);
    comeBackAfterQuitting();
  }
  _taps = tapsInPlay;
}

void Monkey::tapButton() {
  const auto target = chooseTarget(false);
  _game.tapAt(target ? *target : anywhere());
}

void Monkey::tapTwice() {
  const Vec2 spot = chooseTarget(false).value_or(screenCenter());
  _game.tapAt(spot);
  _game.tapAt(spot);
}

void Monkey::tapAnywhere() { _game.tapAt(anywhere()); }

void Monkey::drag() {
  const Vec2 from = anywhere();
  _game.drag(from, anywhere());
}

void Monkey::fling() {
  const Vec2 from = anywhere();
  _game.fling(from, anywhere());
}

void Monkey::turnWheel() {
  const Vec2 spot = anywhere();
  TouchDispatcher::Instance().turnWheel(spot, static_cast<float>(_dice.between(-9, 9)));
}

void Monkey::type() {
  Keyboard::Instance().type(_dice.pick(kTexts));
  _game.pressKey(_dice.pick(kKeys));
}

void Monkey::goBack() { _game.back(); }

void Monkey::wait() { _game.advance(_dice.real(1, 5)); }

std::optional<Vec2> Monkey::chooseTarget(bool prefersExits) {
  std::multimap<double, std::pair<NodePtr, std::string>> inTurn;
  for (const NodePtr& node : shownTargets()) {
    const std::string name = sight::describe(*node);
    const int headStart = prefersExits && looksLikeAnExit(name) ? kExitHeadStart : 0;
    inTurn.insert({_taps[name] - headStart + _dice.real(0, 2), {node, name}});
  }
  for (const auto& [node, name] : inTurn | std::views::values) {
    const auto spot = reach(*node);
    if (!spot) continue;
    ++_taps[name];
    base::log::debug("The monkey taps {}", name);
    return spot;
  }
  return std::nullopt;
}

Vec2 Monkey::anywhere() {
  return {static_cast<float>(_dice.real(0, screenSize().width)),
          static_cast<float>(_dice.real(0, screenSize().height))};
}

bool Monkey::isHome() const {
  if (!_game.shows("HomeView") || !client::net().isConnected || !_game.server.isIdle()) return false;
  // The guide leaves a single button open, which may be in the bottom menu.
  const Node& home = _game.node("HomeView");
  return std::ranges::any_of(shownTargets(), [&](const NodePtr& node) {
    return (node->isWithin(home) || sight::describe(*node).find("GameBottomBar") != std::string::npos) &&
           reach(*node);
  });
}

void Monkey::comeBackAfterQuitting() {
  if (Director::Instance().isQuitting()) _game.launch();
}

}  // namespace robustness
