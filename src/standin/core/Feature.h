#pragma once

#include "config/deed.pb.h"
#include "schema/AllConfig.h"
#include "standin/core/Game.h"
#include "standin/core/Request.h"

namespace standin {

using schema::AllConfig;

// One part of the game. It names its requests in its constructor, overrides the hooks that it needs, and
// keeps all that must last in `player.part<M>()` or `game.shared<M>()`, which are stored for it.
class Feature {
public:
  explicit Feature(Game& game) : game(game) {}
  Feature(const Feature&) = delete;
  virtual ~Feature() = default;

  // Every feature exists, and the store is loaded.
  virtual void onStart() {}
  virtual void onCreate(Player&) {}
  // Before the full state is sent.
  virtual void onLogin(Player&) {}
  // After it: the place for what the client is told unasked.
  virtual void greet(Player&) {}
  virtual void onLogout(Player&) {}
  // Once, however many midnights have passed; also for a new player.
  virtual void onNewDay(Player&) {}
  // At login, and about once a second while online. Any amount of time may have passed.
  virtual void onTick(Player&) {}
  virtual void onWorldTick() {}
  virtual void onLevelUp(Player&) {}
  virtual void onDeed(Player&, cfg::Deed, int64_t /*count*/) {}

protected:
  template <class Self, class M>
  void handle(void (Self::*handler)(Request&, const M&)) {
    route(handler, true);
  }
  // For a message that has no reply.
  template <class Self, class M>
  void listen(void (Self::*handler)(Request&, const M&)) {
    route(handler, false);
  }

  int64_t now() const { return game.clock().now(); }

  Game& game;

private:
  template <class Self, class M>
  void route(void (Self::*handler)(Request&, const M&), bool hasReply) {
    const auto run = [this, handler](Request& request, const schema::Message& message) {
      (static_cast<Self*>(this)->*handler)(request, static_cast<const M&>(message));
    };
    game.addRoute(schema::PbMsgId<M>, {run, hasReply});
  }
};

}  // namespace standin
