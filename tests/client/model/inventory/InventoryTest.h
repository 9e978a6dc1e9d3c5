#pragma once

#include <fmt/format.h>

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "support/model/ModelTest.h"

namespace client {

// Rows with round numbers. At level L the general has 120L strength, 50L intelligence, 120L dominance,
// 1600L hit points and 300L attack; a card level takes 100 experience, and a skill level 10.
class InventoryTest : public support::ModelTest {
protected:
  static constexpr int kGeneral = 19990101;      // Grade 1 of 2.
  static constexpr int kRareGeneral = 19990201;  // Grade 1 of 5.
  static constexpr int kExpCard = 19990301;
  static constexpr int kSword = 39990101;
  static constexpr int kShield = 39990201;
  static constexpr int kOre = 29990001;

  InventoryTest();

  // The text is merged into a default row.
  void addUnit(int id, const std::string& changes = {});
  void addEquipment(int id, const std::string& changes = {});
  void addItem(int id, int type, int rare = 1, const std::string& more = {});

  // Records, in text form, and the parts of a full state and a client sync that carry them.
  static std::string card(int id, int configId = kGeneral, const std::string& more = {});
  static std::string piece(int id, int configId = kSword, const std::string& more = {});
  static std::string stack(int id, int configId, int count);
  static std::string list(const std::string& kind, const std::vector<std::string>& records);
  static std::string change(const std::string& kind, const std::string& action, const std::string& record);
  static std::string formation(const std::string& slot, const std::vector<int>& cardIds);

  template <class List>
  static std::vector<int> ids(const List& things) {
    std::vector<int> result;
    for (const auto& thing : things) result.push_back(thing->getId());
    return result;
  }
};

}  // namespace client
