#pragma once

#include "client/model/item/ItemLists.h"
#include "engine/scene/Node.h"

namespace client {

// The heads of the line-up, about its origin, each with a bar that runs through the experience it gained.
class CardProgressRow : public engine::Node {
public:
  // The cards as they were before the fight.
  explicit CardProgressRow(const CardList& lineUp);

private:
  void addHead(const CardPtr& before, const CardPtr& after, engine::Vec2 position);
};

}  // namespace client
