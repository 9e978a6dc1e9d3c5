#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The chests that a chapter's stars open, once each.
class Chests : public Feature {
public:
  explicit Chests(Game& game);

private:
  void claim(Request& request, const proto::QueryAwardC2S& message);
};

}  // namespace standin
