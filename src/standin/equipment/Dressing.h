#pragma once

#include "protocol/equipment.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Puts pieces on cards and takes them off. Dressing without a piece fills every empty slot of the listed
// cards with the best unworn piece for it.
class Dressing : public Feature {
public:
  explicit Dressing(Game& game);

private:
  void change(Request& request, const proto::ChangeCardEquipmentC2S& message);
};

}  // namespace standin
