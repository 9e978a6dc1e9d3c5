#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Moves the talent points that have piled up over time into the player's bank.
class TalentBank : public Feature {
public:
  explicit TalentBank(Game& game);

private:
  void collect(Request& request, const proto::TalentGetPointC2S&);
};

}  // namespace standin
