#pragma once

#include <map>

#include "protocol/chat.pb.h"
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

  // Lines a speaker may still say at once, and when the last was said.
  struct Allowance {
    int64_t lines = 0;
    int64_t since = 0;
  };

  void say(Request& request, const proto::ChatC2S& message);
  // Takes one line of the speaker's allowance, if there is one left.
  bool mayPassOn(int64_t speaker);
  void awaitAnswer(proto::ChatChannel channel, int64_t speaker);
  void answerTheWorld();
  void answerInGuildOf(int64_t speaker);

  // Not worth keeping: a restart forgets what was still to be said, and who said how much.
  std::vector<Answer> _answers;
  std::map<int64_t, Allowance> _allowances;
};

}  // namespace standin
