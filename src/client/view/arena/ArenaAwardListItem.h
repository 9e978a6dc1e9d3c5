#pragma once

#include "engine/scene/Node.h"

namespace client {

// One band of the arena's ranking awards: its places and what the player's level would win there.
class ArenaAwardListItem : public engine::Node {
public:
  // The id of an `arena_top` row; one that names no row is an error.
  ArenaAwardListItem(int topId, engine::Size size);

private:
  void onEnter() override;

  int _topId;
};

}  // namespace client
