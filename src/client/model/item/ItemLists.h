#pragma once

#include <memory>
#include <vector>

namespace client {

class Card;
class Equipment;
class Props;

// Owned things are shared: a screen may go on holding one that the inventory has dropped.
using CardPtr = std::shared_ptr<Card>;
using EquipmentPtr = std::shared_ptr<Equipment>;
using PropsPtr = std::shared_ptr<Props>;

using CardList = std::vector<CardPtr>;
using EquipmentList = std::vector<EquipmentPtr>;
using PropsList = std::vector<PropsPtr>;

}  // namespace client
