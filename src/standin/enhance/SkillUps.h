#pragma once

#include "protocol/enhance.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Raises a card's skill with skill books, for the books' coins. Experience beyond the skill's cap, which the
// card's level and its unit set, is lost.
class SkillUps : public Feature {
public:
  explicit SkillUps(Game& game);

private:
  void raise(Request& request, const proto::UpdateCardSkillExperience& message);
};

}  // namespace standin
