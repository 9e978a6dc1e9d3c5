/*
 * Runs the city's self-moving scenery: cloud, building animations, floating island, walkers, birds
 * and petals. playBgAnimEffect starts the effects, and since each one first clears its own nodes
 * or actions, it can be called again at any time without doubling them. pause strips the cloud,
 * the island, the birds, the petals and part of the building animations; resumeSoon starts
 * everything afresh after a short delay. The clearing removes all children of the nodes concerned,
 * so nothing else should be attached to them.
 */
#include "client/view/home/CityScenery.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/manager/ResManager.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr double kRestartDelay = 1.2;
constexpr double kCloudSeconds = 40;
constexpr double kBobSeconds = 1.5;
constexpr float kIslandRise = 30;
constexpr float kShadowRise = 20;
constexpr float kSmallShadow = 0.8f;
constexpr float kLargeShadow = 1.2f;
constexpr int kPorter = 5020192;  // Drawn facing right.
constexpr int kLady = 5020191;    // Drawn facing left.
constexpr float kWalkSpeed = 32;
constexpr int kPathPoints = 5;
constexpr int kBird = 5020164;
constexpr float kBirdSpeed = 77;
constexpr float kFlightShare = 0.6f;  // Of the screen's width and height.
constexpr int kPetals = 6010019;

// A flight starts beyond the screen's right edge and ends behind the header, so the jump back is not seen.
constexpr float kFlightStartHeight = 0.38f;
constexpr Vec2 kFlock[] = {{30, 0}, {84, 14}, {62, -44}, {132, -26}};

struct BuildingAnimation {
  const char* sprite;
  int id;
  // A picture of 200 by 100 with {0.5, 0.58} gets its animation at (100, 58).
  Vec2 place;  // In shares of the building's picture.
  int z = 0;
  // When false, pause() leaves the animation running; a restart still replaces it.
  bool pauses = true;
};

constexpr BuildingAnimation kBuildingAnimations[] = {
    {.sprite = "sprite_kapai0", .id = 5020165, .place = {0.5f, 0.58f}, .z = -1},
    {"sprite_lianhun0", 5020205, {0.5f, 0.82f}},
    {"sprite_dianjiangtai0", 5020160, {0.5f, 0.72f}},
    {"sprite_huodongfuben0", 5020172, {0.5f, 0.33f}},
    {"sprite_kuangchang0", 5020206, {0.62f, 0.46f}},
    {.sprite = "sprite_tuhao0", .id = 5020211, .place = {0.5f, 0.55f}, .pauses = false},
    {"sprite_vipshop0", 5020208, {0.5f, 0.66f}},
};

using Path = std::vector<Vec2>;

// Reads the layout's marker nodes in order: for 'a' these are path_a1 to path_a5. The layout needs
// kPathPoints of them for each path.
Path pathOf(const Layout& layout, char name) {
  Path path;
  for (int point = 1; point <= kPathPoints; ++point)
    path.push_back(layout.get(fmt::format("path_{}{}", name, point)).position());
  return path;
}

Path reversed(Path path) {
  std::ranges::reverse(path);
  return path;
}

// Jumps to the first point, turns the figure at once with a scale of zero duration, then walks leg
// by leg. Time follows length to keep the pace even: a leg of 160 takes 5 seconds at a speed of
// 32. The path must not be empty.
Action walk(const Path& path, bool isMirrored) {
  std::vector<Action> legs{placeAt(path.front()), scaleTo(0, isMirrored ? -1 : 1, 1)};
  for (size_t leg = 1; leg < path.size(); ++leg)
    legs.push_back(moveTo((path[leg] - path[leg - 1]).length() / kWalkSpeed, path[leg]));
  return sequence(std::move(legs));
}

void restAt(Node& node, Vec2 place) {
  node.stopAllActions();
  node.setPosition(place);
  node.setScale(1);
}

}  // namespace

// The resting places are read here, so build this before anything moves the island or its shadow.
// They are initialised from _island and _shadow, which therefore have to stay declared ahead of
// them.
CityScenery::CityScenery(Layout& layout)
    : _layout(layout),
      _island(layout.get("node_vipshop")),
      _shadow(layout.get("vip_shadow")),
      _islandPlace(_island.position()),
      _shadowPlace(_shadow.position()) {}

void CityScenery::playBgAnimEffect() {
  driftCloud();
  animateBuildings();
  bobIsland();
  startWalkers();
  startBirds();
  scatterPetals();
}

void CityScenery::pause() {
  // A restart still waiting from resumeSoon would otherwise bring the effects back during the
  // pause.
  _restart.cancel();
  for (Node* drifter : {&_layout.get("node_cloud"), &_island, &_shadow}) drifter->stopAllActions();
  for (const auto& animation : kBuildingAnimations) {
    if (animation.pauses) _layout.get(animation.sprite).removeAllChildren();
  }
  _layout.get("node_birds").removeAllChildren();
  _layout.get("sprite_fg").removeAllChildren();
}

void CityScenery::resumeSoon() {
  // Repeated calls push the restart back instead of adding a second one.
  _restart.cancel();
  _restart = _layout.scheduleOnce(kRestartDelay, [this] { playBgAnimEffect(); });
}

void CityScenery::driftCloud() {
  Node& cloud = _layout.get("node_cloud");
  const Vec2 start{screenSize().width, cloud.position().y};
  restAt(cloud, start);
  // The time is fixed, not the speed: on a screen 1000 wide, a cloud 600 wide covers 1600 in 40
  // seconds, and a wider screen makes it faster.
  cloud.run(repeatForever(sequence(moveTo(kCloudSeconds, {-cloud.size().width, start.y}), placeAt(start))));
}

void CityScenery::animateBuildings() {
  for (const auto& animation : kBuildingAnimations) {
    Node& building = _layout.get(animation.sprite);
    const auto [width, height] = building.size();
    building.removeAllChildren();
    _res(animation.id).loopIn(building, {width * animation.place.x, height * animation.place.y}, animation.z);
  }
}

void CityScenery::bobIsland() {
  // The bobbing is relative, so restarting from halfway up would raise the whole movement for
  // good.
  restAt(_island, _islandPlace);
  restAt(_shadow, _shadowPlace);
  _island.run(
      repeatForever(sequence(moveBy(kBobSeconds, {0, kIslandRise}), moveBy(kBobSeconds, {0, -kIslandRise}))));
  const auto pulse = [](float rise, float scale) {
    return spawn(moveBy(kBobSeconds, {0, rise}), scaleTo(kBobSeconds, scale));
  };
  // The shadow shrinks while the island rises and grows while it sinks. The first pulse starts
  // from scale 1, later ones from 1.2.
  _shadow.run(repeatForever(sequence(pulse(kShadowRise, kSmallShadow), pulse(-kShadowRise, kLargeShadow))));
}

void CityScenery::startWalkers() {
  Node& street = _layout.get("node_walking");
  street.removeAllChildren();
  const Path a = pathOf(_layout, 'a'), b = pathOf(_layout, 'b');
  const auto send = [&](int id, Vec2 start, Action round) {
    const Res figure = _res(id);
    // Without the resource no walker is added, and the other figure still gets its turn.
    if (!figure) return;
    Node* walker = street.add();
    walker->setPosition(start);
    figure.loopIn(*walker);
    walker->run(repeatForever(std::move(round)));
  };
  // Each figure goes out on one path and returns on the other, taken backwards. The two are drawn
  // facing opposite ways, so their mirror flags are opposite on the same path.
  send(kPorter, a.front(), sequence(walk(a, false), walk(reversed(b), true)));
  send(kLady, b.front(), sequence(walk(b, true), walk(reversed(a), false)));
}

void CityScenery::startBirds() {
  Node& sky = _layout.get("node_birds");
  sky.removeAllChildren();
  const auto [width, height] = screenSize();
  // Up and to the left. On a screen of 640 by 960 this is (-384, 576), about 692 long, which takes
  // some 9 seconds at kBirdSpeed.
  const Vec2 flight = Vec2{-width, height} * kFlightShare;
  for (const Vec2 place : kFlock) {
    const Vec2 start = Vec2{width, height * kFlightStartHeight} + place;
    if (Node* bird = _res(kBird).loopIn(sky, start))
      bird->run(repeatForever(sequence(moveBy(flight.length() / kBirdSpeed, flight), placeAt(start))));
  }
}

void CityScenery::scatterPetals() {
  Node& ground = _layout.get("sprite_fg");
  ground.removeAllChildren();
  // The markers' positions are made relative to the ground, because the petals become its
  // children.
  for (const char* place : {"petals_west", "petals_east"})
    _res(kPetals).showIn(ground, _layout.get(place).position() - ground.position());
}

}  // namespace client
