#pragma once

#include <map>

#include "protocol/chat.pb.h"
#include "standin/chat/LinePace.h"
#include "standin/core/Feature.h"

namespace standin {

// Passes chat lines on, the speaker's own included. A made-up player answers a line on the world or a guild
// channel a few seconds later.
class Chats : public Feature {
public:
  explicit Chats(Game& game);

  void onWorldTick() override;

private:
  // An answer to come: to the world, or to the guild of the player who spoke.
  struct Answer {
    int64_t at = 0;
    proto::ChatChannel channel;
    int64_t speaker = 0;
  };

  void say(Request& request, const proto::ChatC2S& message);
  // Takes one line of every allowance that the line counts against, if each has one left.
  bool mayPassOn(const Player& speaker, proto::ChatChannel channel);
  template <class Key>
  LinePace& paceOf(std::map<Key, LinePace>& paces, const Key& key);
  void awaitAnswer(proto::ChatChannel channel, int64_t speaker);
  void answerTheWorld();
  void answerInGuildOf(int64_t speaker);

  // Not worth keeping: a restart forgets what was still to be said, and who said how much.
  std::vector<Answer> _answers;
  // A speaker's allowance is shared by every player on the same connection, so that a new guest on it starts
  // with nothing new; the world as a whole has one more, which no crowd can pass. An address has none: every
  // player of this machine comes from one, and the guests that a machine may make are few.
  std::map<int64_t, LinePace> _speakers;
  std::map<SessionId, LinePace> _connections;
  LinePace _world;
};

}  // namespace standin
