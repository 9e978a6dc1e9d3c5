/*
 * Owns the world's state and makes each change to it all or nothing. `transact` runs the work,
 * `store` writes players and shared parts in one database transaction, and then players and
 * sessions are committed; a failure at work or storing rolls both back and reloads the shared
 * parts. `_storedShared` holds those parts as last stored, and serves both as the copy to return
 * to and as the test for whether they changed.
 */
#include "standin/core/Game.h"

#include "base/Errors.h"
#include "standin/Features.h"
#include "standin/core/Feature.h"

namespace standin {

Game::Game(const Options& options)
    : _options(options),
      _clock(options.now),
      _dice(options.seed),
      _database(options.dataFolder / "game.sqlite", !options.isThrowaway),
      _players(*this, _database) {
  _database.run("CREATE TABLE IF NOT EXISTS world (id INTEGER PRIMARY KEY, parts BLOB NOT NULL)");
  for (const auto& row : _database.run("SELECT parts FROM world")) _storedShared = row.bytes(0);
  try {
    loadShared();
  } catch (const std::runtime_error& damage) {
    throw std::runtime_error(
        fmt::format("{}: {}; move it away to start afresh", _database.name(), damage.what()));
  }

  // The shared parts are loaded by now, and `onStart` waits until every feature exists, so that
  // one may look up another in it.
  _features = makeFeatures(*this);
  // A failure here ends the server, whose one line names the damage that it met.
  try {
    auto& world = shared<record::World>();
    if (!world.has_opening_time()) world.set_opening_time(_clock.now());
    notify(&Feature::onStart);
    store();
    _players.commit();
    _sessions.commit();
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("the game in {} could not be started: {}", _database.name(), error.what()));
  }
}

// Defined here because the header only declares `Feature`, and destroying the list needs the whole
// type.
Game::~Game() = default;

int64_t Game::openingTime() const { return _shared.get<record::World>().opening_time(); }

Player& Game::createPlayer(const std::string& user) {
  Player& player = _players.add(user);
  notify(&Feature::onCreate, player);
  catchUp(player);
  return player;
}

void Game::catchUp(Player& player) {
  // The new day comes before the tick, so `onTick` finds the day's changes already made.
  if (player.beginDay(_clock.today())) {
    notify(&Feature::onNewDay, player);
    player.pushNewDay();
  }
  notify(&Feature::onTick, player);
}

void Game::tick() {
  // A further call within the same second returns at once.
  if (std::exchange(_lastTick, _clock.now()) == _clock.now()) return;
  transact(
      [this] {
        notify(&Feature::onWorldTick);
        for (const int64_t id : _sessions.onlinePlayers()) catchUp(_players.at(id));
      },
      "The game's tick");
}

bool Game::transact(const std::function<void()>& work, std::string_view what) {
  bool succeeded = true;
  try {
    work();
    store();
  } catch (const std::exception& error) {
    base::reportErrorInOneLine(fmt::format("{} failed, and changed nothing: {}", what, error.what()));
    succeeded = false;
  }
  if (succeeded) {
    _players.commit();
    _sessions.commit();
  } else {
    _sessions.rollBack();
    _players.rollBack();
    loadShared();
  }
  return succeeded;
}

void Game::store() {
  std::string shared = _shared.save().SerializeAsString();
  _database.atomically([&] {
    _players.store();
    if (shared != _storedShared) _database.run("REPLACE INTO world VALUES (1, ?)", {shared});
  });
  // Set only after the transaction went through. Were it set earlier, a failed write would leave
  // `loadShared` restoring changes that the database never got, and the next `store` would see
  // nothing to write.
  _storedShared = std::move(shared);
}

void Game::loadShared() {
  record::Parts parts;
  if (!parts.ParseFromString(_storedShared)) throw std::runtime_error("the stored world is damaged");
  _shared.load(parts);
}

void Game::addRoute(int messageId, Route route) {
  // `emplace` leaves the first handler in place and reports false, so a duplicate stops the start
  // instead of being ignored.
  if (!_routes.emplace(messageId, std::move(route)).second) {
    throw std::logic_error(fmt::format("message {} has two handlers", messageId));
  }
}

const Game::Route* Game::findRoute(int messageId) const {
  const auto found = _routes.find(messageId);
  return found == _routes.end() ? nullptr : &found->second;
}

}  // namespace standin
