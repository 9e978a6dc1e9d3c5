#pragma once

#include <map>
#include <vector>

#include "client/model/item/Equipment.h"
#include "engine/scene/Node.h"

namespace client {

// One attribute after a wash: its value now and, when the wash gave it a candidate, the candidate's.
class EquipmentReplaceItem : public engine::Node {
public:
  EquipmentReplaceItem(size_t position, const std::vector<AttributeEntry>& attributes,
                       const std::map<int, AttributeEntry>& washed);
};

}  // namespace client
