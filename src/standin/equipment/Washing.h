#pragma once

#include "protocol/equipment.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Washes the random attributes of a piece that are not locked: each gets a candidate under its own id,
// which counts only once the player accepts. A new wash replaces candidates that were never accepted.
class Washing : public Feature {
public:
  explicit Washing(Game& game);

private:
  void wash(Request& request, const proto::EquipXiLian& message);
  void accept(Request& request, const proto::EquipXiLianReplace& message);
};

// Forgets the candidates of a wash, and the attributes they would replace count as before.
void dropWashCandidates(proto::Equipment& piece);

}  // namespace standin
