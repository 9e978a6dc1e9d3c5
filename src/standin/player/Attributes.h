#pragma once

#include <vector>

#include "base/Random.h"
#include "protocol/inventory.pb.h"
#include "schema/Messages.h"

namespace standin {

// Draws as many different attributes as the row of `propgroup` says; none for group 0. They have no ids yet.
std::vector<proto::EquipmentAttribute> rollAttributes(int group, base::Dice& dice);
void addAttributes(proto::Equipment& piece, int group, proto::EquipmentAttribute::Origin origin,
                   base::Dice& dice);
// After the piece's level or row has changed.
void updateBaseAttribute(proto::Equipment& piece);

}  // namespace standin
