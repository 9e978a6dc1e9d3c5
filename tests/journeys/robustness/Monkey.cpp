#include "Monkey.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <ranges>

#include "base/Log.h"
#include "client/controller/ControllerFactory.h"
#include "client/framework/Net.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/home/CityBuildings.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ScrollView.h"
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

// Where a player goes from one feature to another.
constexpr std::array kWaysIn{"GameBottomBar", "node_allIcons", "HomeTop", "hallTab", "TabControl"};
// The city is swiped until the building's middle is between these, at this share of the screen's height.
constexpr std::pair kCitySight{40.f, 600.f};
constexpr float kCitySwipeHeight = 0.73f;
// Each swipe goes this share of the screen's width to either side of the middle.
constexpr float kCitySwipeShare = 0.3f;
constexpr int kMostSwipesToABuilding = 4;

bool anyTarget(const Node&, const std::string&) { return true; }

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

// What swallows a touch in the middle of the screen, for a player who finds no way on.
std::string takerInTheMiddle() {
  auto& finger = TouchDispatcher::Instance();
  finger.press(screenCenter());
  const Node* swallower = finger.swallower();
  const std::string taker = swallower ? sight::describe(*swallower) : "nothing";
  finger.cancel();
  return taker;
}

// Without the namespaces, which the screens' templates repeat in their arguments.
std::string className(const void* object, const std::type_info& type) {
  if (!object) return "none";
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const std::string_view scope : {"client::", "route::", "engine::"}) {
    for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
      name.erase(at, scope.size());
    }
  }
  // A screen without a controller of its own is known by its view.
  constexpr std::string_view kShared = "ScreenController<";
  if (name.starts_with(kShared)) name = name.substr(kShared.size(), name.find(',') - kShared.size());
  return name;
}

}  // namespace

void Monkey::play() {
  static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {44, &Monkey::tapButton}, {14, &Monkey::takeAWayIn}, {5, &Monkey::tapTwice}, {11, &Monkey::tapAnywhere},
      {5, &Monkey::drag},       {5, &Monkey::dragAList},   {4, &Monkey::fling},    {2, &Monkey::turnWheel},
      {5, &Monkey::type},       {2, &Monkey::goBack},      {2, &Monkey::wait}};
  if (Keyboard::Instance().focus()) type();
  int64_t roll = _dice.between(0, 99);
  for (const auto& [share, gesture] : kPercentages) {
    if ((roll -= share) >= 0) continue;
    (this->*gesture)();
    break;
  }
  _game.advance(_dice.pick(kPauses));
  comeBackAfterQuitting();
  look();
}

void Monkey::findTheWayHome() {
  const auto tapsInPlay = std::exchange(_taps, {});
  for (int tries = 1; !isHome(); ++tries) {
    if (tries > kMostTriesToGetHome) {
      _game.picture("robustness/stuck");
      throw support::Driver::Failure(
          fmt::format("Nothing leads home. A touch in the middle goes to {}.\nThe screen reads: {}",
                      takerInTheMiddle(), fmt::join(_game.texts(), " | ")));
    }
    // The first battle's guide waits for this drag, and takes no taps.
    if (_game.shows("GuideBattleView")) _game.drag(client::cellPoint(9), client::cellPoint(13));
    const auto target = tries % 4 != 0 ? chooseTarget(anyTarget, true) : std::nullopt;
    _game.tapAt(target ? *target : anywhere());
    _game.advance(0.6);
    comeBackAfterQuitting();
    look();
  }
  _taps = tapsInPlay;
}

void Monkey::tapButton() {
  const auto target = chooseTarget(anyTarget);
  _game.tapAt(target ? *target : anywhere());
}

void Monkey::tapTwice() {
  const Vec2 spot = chooseTarget(anyTarget).value_or(screenCenter());
  _game.tapAt(spot);
  _game.tapAt(spot);
}

void Monkey::tapAnywhere() { _game.tapAt(anywhere()); }

void Monkey::takeAWayIn() {
  if (_game.shows("HomeView") && _dice.chance(0.6)) return enterBuilding();
  const auto target = chooseTarget([](const Node&, const std::string& name) {
    return std::ranges::any_of(kWaysIn, [&](const char* way) { return name.find(way) != name.npos; });
  });
  _game.tapAt(target ? *target : anywhere());
}

// As a player does: swipes the city until the building is in sight, and taps it. A popup over the city may
// take the swipes and the tap instead.
void Monkey::enterBuilding() {
  std::multimap<double, const char*> inTurn;
  for (const auto& building : client::cityBuildings()) {
    inTurn.insert({_taps[building.sprite] + _dice.real(0, 2), building.sprite});
  }
  const char* sprite = inTurn.begin()->second;
  ++_taps[sprite];
  const auto place = [&]() -> std::optional<Rect> {
    if (!_game.shows("HomeView")) return std::nullopt;
    const Node* part = _game.node("HomeView").find(sprite);
    return part ? std::optional(part->worldBounds()) : std::nullopt;
  };
  for (int swipe = 0; swipe < kMostSwipesToABuilding; ++swipe) {
    const auto bounds = place();
    if (!bounds) return;
    const float x = bounds->center().x;
    if (x > kCitySight.first && x < kCitySight.second) break;
    const float middle = screenCenter().x, swing = screenSize().width * kCitySwipeShare;
    const float y = screenSize().height * kCitySwipeHeight;
    const float sign = x > middle ? -1 : 1;
    _game.fling({middle - sign * swing, y}, {middle + sign * swing, y});
    _game.advance(2);
  }
  if (const auto bounds = place()) {
    base::log::debug("The monkey enters {}", sprite);
    _game.tapAt(bounds->center());
  }
}

void Monkey::drag() {
  const Vec2 from = anywhere();
  _game.drag(from, anywhere());
}

// Along a list that a touch reaches, by up to its length either way; without one, sideways across the
// middle, where the city and the maps move.
void Monkey::dragAList() {
  std::vector<NodePtr> lists;
  for (Node* node :
       sight::shownNodes([](const Node& node) { return dynamic_cast<const ScrollView*>(&node); })) {
    if (reach(*node)) lists.push_back(node->shared_from_this());
  }
  if (lists.empty()) {
    const float y = screenSize().height * static_cast<float>(_dice.real(0.3, 0.7));
    const float from = static_cast<float>(_dice.real(0, screenSize().width));
    _game.drag({from, y}, {static_cast<float>(_dice.real(0, screenSize().width)), y});
    return;
  }
  const auto& list = static_cast<const ScrollView&>(*_dice.pick(lists));
  const Vec2 from = *sight::spotOn(list);
  const Size size = list.worldBounds().size();
  const float share = static_cast<float>(_dice.real(-1, 1));
  const Vec2 by =
      list.direction() == Direction::Horizontal ? Vec2(share * size.width, 0) : Vec2(0, share * size.height);
  if (_dice.chance(0.3)) return _game.fling(from, from + by);
  _game.drag(from, from + by);
}

void Monkey::fling() {
  const Vec2 from = anywhere();
  _game.fling(from, anywhere());
}

void Monkey::turnWheel() {
  const Vec2 spot = anywhere();
  TouchDispatcher::Instance().turnWheel(spot, static_cast<float>(_dice.between(-9, 9)));
}

// Into the edit box that has the keyboard, or into one that the monkey taps first.
void Monkey::type() {
  if (!Keyboard::Instance().focus()) {
    const auto box = chooseTarget(
        [](const Node& node, const std::string&) { return dynamic_cast<const EditBox*>(&node) != nullptr; });
    if (!box) return;
    _game.tapAt(*box);
    if (!Keyboard::Instance().focus()) return;
  }
  Keyboard::Instance().type(_dice.pick(kTexts));
  _game.pressKey(_dice.pick(kKeys));
}

void Monkey::goBack() { _game.back(); }

void Monkey::wait() { _game.advance(_dice.real(1, 5)); }

std::optional<Vec2> Monkey::chooseTarget(const Choice& suits, bool prefersExits) {
  std::multimap<double, std::pair<NodePtr, std::string>> inTurn;
  for (const NodePtr& node : shownTargets()) {
    const std::string name = sight::describe(*node);
    if (!suits(*node, name)) continue;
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

void Monkey::look() {
  if (!_game.isStarted()) return;
  const auto* screen = client::ControllerFactory::Instance().getCurController();
  _screens.insert(className(screen, screen ? typeid(*screen) : typeid(void)));
  for (Node* popup :
       sight::shownNodes([](const Node& node) { return dynamic_cast<const client::ModalPopup*>(&node); })) {
    _popups.insert(className(popup, typeid(*popup)));
  }
}

void Monkey::comeBackAfterQuitting() {
  if (Director::Instance().isQuitting()) _game.launch();
}

}  // namespace robustness
