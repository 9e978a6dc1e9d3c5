#pragma once

#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace client {

// One entry of the art of war: a sign seen in battle, its name and its meaning.
class ArtOfWarListItem : public engine::Node {
public:
  explicit ArtOfWarListItem(const cfg::BattleHelpConfig& row);
};

}  // namespace client
