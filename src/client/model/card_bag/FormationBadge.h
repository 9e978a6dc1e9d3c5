#pragma once

#include <string>
#include <vector>

#include "protocol/formation_state.pb.h"
#include "schema/Messages.h"

namespace client {

// The badge picture of the first of the formations that has one; empty when none has. The tower's
// formation has no badge of its own.
std::string formationBadgeOf(const std::vector<proto::BattleIndex>& formations);

}  // namespace client
