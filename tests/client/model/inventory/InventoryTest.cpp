/*
 * Builds the small world that the inventory tests share: config rows with round numbers, and text
 * records that stand for server messages. The constructor fills the tables once per test, and a
 * test then adds or replaces rows before it logs in or syncs. The static helpers only return
 * strings, which nest into each other: records go into a list, a change or a formation, and those
 * into a whole message.
 */
#include "InventoryTest.h"

namespace client {

namespace {

// Two parses and a merge let the changes override a default, which a single text could not do by
// naming a singular field twice. Repeated fields are appended, not replaced.
template <class Row>
std::unique_ptr<Row> merged(const std::string& text, const std::string& changes) {
  auto row = std::make_unique<Row>(support::parse<Row>(text));
  row->MergeFrom(support::parse<Row>(changes));
  return row;
}

}  // namespace

InventoryTest::InventoryTest() {
  clearTable<cfg::CardLevelupExpConfig>();
  clearTable<cfg::SkillExpConfig>();
  for (int level = 1; level <= 20; ++level) {
    // The total is what a level starts at: level 1 at 0, level 3 at 200.
    putRow<cfg::CardLevelupExpConfig>(
        fmt::format("id: {0} level: {0} exp: 100 total_exp: {1}", level, 100 * (level - 1)));
    putRow<cfg::SkillExpConfig>(
        fmt::format("id: {0} skill_level: {0} skill_exp: 10 total_exp: {1}", level, 10 * (level - 1)));
    // The key is the unit's attr_type, 99, times 1000 plus the level.
    putRow<cfg::AttrTypeConfig>(
        fmt::format("id: {} str_fix: {} int_fix: {} dom_fix: {} hp_fix: {} atk_fix: {}", 99000 + level,
                    100 * level, 50 * level, 80 * level, 1000 * level, 35 * level));
    putRow<cfg::CardSkillFixConfig>(
        fmt::format("id: {} fix_value: {} power_add: {}", 99000 + level, 10 * level, 100 * level));
  }
  // Rates are in ten-thousandths. At level 1, strength is 100 * 1.2 = 120 and dominance 80 * 1.5 =
  // 120, so hit points are 1000 + 120 * 5 = 1600 and attack is 35 + 120 * 2 + 50 * 0.5 = 300.
  putRow<cfg::UnitInitDataConfig>("id: 99 dom_hp: 50000 str_atk: 20000 int_atk: 5000");
  putRow<cfg::UnitTypeConfig>("id: 1 atk_revise: 10000 hp_revise: 10000");
  putRow<cfg::CardSkillConfig>(
      R"(id: 9901 skill_name: "突击" skill_description: "%d1/%d2/%d3" card_value_rank: 98
                                  d1: "n1*10000+n2*5000" d2: "n3*n1")");
  addUnit(kGeneral);
  addUnit(kRareGeneral, "card_max_rank: 4");
  addUnit(kExpCard, "is_exp_card: 1 card_max_rank: 0");
  addEquipment(kSword);
  addEquipment(kShield, "equip_type: 2");
  addItem(kOre, iType_HunShi);
}

void InventoryTest::addUnit(int id, const std::string& changes) {
  auto row = merged<cfg::UnitConfig>(
      fmt::format(
          "id: {} unit_root: {} card_max_rank: 1 unit_type: 1 country1: 2 max_level: 10 attr_type: 99 "
          "config: 99 skill: 9901 skill_level_max: 8",
          id, id / 100),
      changes);
  // The key is built from the merged row, so changed ranks count: a top rank of 1 and a rank of 0
  // give 20001, and a rank of 1 gives 21001.
  putRow<cfg::CardSellConfig>(
      fmt::format("id: {} price: 70", (row->card_max_rank() + 1) * 10000 + row->card_rank() * 1000 + 1));
  putRow<cfg::UnitGrownConfig>(
      fmt::format("id: {} str_grown: 12000 int_grown: 10000 dom_grown: 15000 hit: 10000 cri: 2000", id));
  if (row->is_exp_card() == 0)
    putRow<cfg::JianghunConfig>(fmt::format("id: {} cost: 30 currency_type: 5 currency: 4", id));
  putRow(std::move(row));
}

void InventoryTest::addEquipment(int id, const std::string& changes) {
  putRow(merged<cfg::EquipmentConfig>(fmt::format("id: {} equip_root: {} equip_type: 1", id, id / 100),
                                      changes));
}

void InventoryTest::addItem(int id, int type, int rare, const std::string& more) {
  // Here the extra text is appended, not merged, so it should not name id, item_type or rare
  // again.
  putRow<cfg::ItemConfig>(fmt::format("id: {} item_type: {} rare: {} {}", id, type, rare, more));
  if (type == iType_CardChip)
    putRow<cfg::JianghunConfig>(fmt::format("id: {} cost: 3 currency_type: 5 currency: 1", id));
}

std::string InventoryTest::card(int id, int configId, const std::string& more) {
  return fmt::format("id: {} config_id: {} {}", id, configId, more);
}

std::string InventoryTest::piece(int id, int configId, const std::string& more) {
  // A piece of level 0 is refused by the package, so a level is filled in unless the text already
  // has one.
  return card(id, configId, more.find("level:") == std::string::npos ? more + " level: 1" : more);
}

std::string InventoryTest::stack(int id, int configId, int count) {
  return fmt::format("id: {} type_id: {} count: {}", id, configId, count);
}

std::string InventoryTest::list(const std::string& kind, const std::vector<std::string>& records) {
  // The block and its entries share one name: two cards give card {card {...}card {...}}.
  std::string text = kind + " {";
  for (const auto& record : records) text += kind + " {" + record + "}";
  return text + "}";
}

std::string InventoryTest::change(const std::string& kind, const std::string& action,
                                  const std::string& record) {
  return fmt::format("{} {{ action: {} object {{ {} }} }}", kind, action, record);
}

// The first card leads.
std::string InventoryTest::formation(const std::string& slot, const std::vector<int>& cardIds) {
  std::string text = "battle { id: BATTLE_INDEX_" + slot;
  for (size_t index = 0; index < cardIds.size(); ++index) {
    // The :d writes the flag as 1 or 0. Cards {3, 1} stand at positions 4 and 5, with card 3
    // leading.
    text += fmt::format(" cards {{ card: {} pos: {} leader: {:d} }}", cardIds[index], 4 + index, index == 0);
  }
  return text + "}";
}

}  // namespace client
