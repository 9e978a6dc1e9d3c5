#pragma once

#include "client/model/collection/CollectionEquipment.h"
#include "engine/scene/Node.h"

namespace client {

// One design of equipment in the collection book: its icon once owned, else a question mark.
class CollectionEquipmentView : public engine::Node {
public:
  explicit CollectionEquipmentView(const CollectionEquipment& entry);

  const CollectionEquipment& getData() const { return _entry; }

private:
  CollectionEquipment _entry;
};

}  // namespace client
