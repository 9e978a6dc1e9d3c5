#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Passes chat lines on, the speaker's own included, and lets the made-up players talk now and then.
class Chats : public Feature {
public:
  explicit Chats(Game& game);

  void onWorldTick() override;

private:
  void say(Request& request, const proto::ChatC2S& message);
  void speakForTheWorld();
  void speakInGuilds();

  int64_t _nextWorldLine = 0;
  int64_t _nextGuildLine = 0;
};

}  // namespace standin
