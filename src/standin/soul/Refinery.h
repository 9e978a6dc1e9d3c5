#pragma once

#include "protocol/soul.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Melts cards and card chips into card soul and coins, and reborns a card into the materials that its
// configuration names. Each request is taken whole or refused whole.
class Refinery : public Feature {
public:
  static constexpr int kMaxCards = 5;
  static constexpr int kMaxChipKinds = 6;

  explicit Refinery(Game& game);

private:
  void refine(Request& request, const proto::ReqJianghun& message);
  void rebirth(Request& request, const proto::SmeltCard& message);
};

}  // namespace standin
