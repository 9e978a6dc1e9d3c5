#pragma once

#include <stdexcept>
#include <typeinfo>

#include "base/Random.h"
#include "standin/core/Clock.h"
#include "standin/core/Options.h"
#include "standin/core/Sessions.h"
#include "standin/player/Players.h"
#include "standin/storage/Database.h"
#include "standin/storage/Parts.h"

namespace standin {

class Feature;
class Request;

// The world that the features share. It changes only inside `transact`.
class Game {
public:
  struct Route {
    std::function<void(Request&, const schema::Message&)> run;
    bool hasReply = true;
  };

  explicit Game(const Options& options);
  ~Game();

  const Options& options() const { return _options; }
  const Clock& clock() const { return _clock; }
  base::Dice& dice() { return _dice; }
  Players& players() { return _players; }
  Sessions& sessions() { return _sessions; }
  // For what is too large for a part. What is written there is not rolled back.
  Database& database() { return _database; }
  int64_t openingTime() const;

  // What belongs to no single player.
  template <class Part>
  Part& shared() {
    return _shared.get<Part>();
  }

  template <class F>
  F& feature() const {
    for (const auto& each : _features) {
      if (auto* found = dynamic_cast<F*>(each.get())) return *found;
    }
    throw std::logic_error(std::string("no feature ") + typeid(F).name());
  }

  // Calls a hook of every feature, in their order.
  template <class Hook, class... Args>
  void notify(Hook hook, Args&&... args) {
    for (const auto& each : _features) (each.get()->*hook)(args...);
  }

  template <class M>
  void broadcast(const M& message) {
    for (const int64_t player : _sessions.onlinePlayers())
      _sessions.send(*_sessions.sessionOf(player), message);
  }

  // `user` is empty for a player whom nobody logs in as.
  Player& createPlayer(const std::string& user);
  // Applies the time that has passed. Players who are online are kept up to date without this.
  void catchUp(Player& player);
  void tick();

  // Runs the work, stores what it changed and only then lets its messages go. Work that throws is reported
  // in one line that names it, and leaves no trace in the game.
  bool transact(const std::function<void()>& work, std::string_view what = "A change to the game");

  void addRoute(int messageId, Route route);
  const Route* findRoute(int messageId) const;

private:
  void loadShared();
  void store();

  const Options _options;
  Clock _clock;
  base::Dice _dice;
  Database _database;
  Sessions _sessions;
  Players _players;
  Parts _shared;
  std::string _storedShared;
  std::map<int, Route> _routes;
  std::vector<std::unique_ptr<Feature>> _features;
  int64_t _lastTick = 0;
};

}  // namespace standin
