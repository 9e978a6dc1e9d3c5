/*
 * Checks what single cards, pieces of equipment and stacks work out from their records and config
 * rows: stats, battle ability, levels, attribute texts, grades and icons. Some tests build an item
 * directly, while others log in first because wearers, weapons and formations are linked through
 * the package. Expected numbers follow from the fixture's rows, and a test that needs another
 * value puts a row with the same id over the old one.
 */
#include "InventoryTest.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/item/ItemLook.h"

namespace client {
namespace {

using ItemModel = InventoryTest;

// The records in state Normal and BeReplaced are in force: 100 flat strength, 10% strength and 500
// critical. The Replaced one is a washed candidate for skill_id 2 and must not count until it is
// taken.
constexpr char kSwordAttributes[] = R"(card_id: 1
  skill { skill_id: 1 type: 1 data: 100 state: Normal generate_type: Base }
  skill { skill_id: 2 type: 6 data: 1000 state: BeReplaced }
  skill { skill_id: 3 type: 13 data: 500 state: Normal }
  skill { skill_id: 2 type: 13 data: 900 state: Replaced })";

TEST_F(ItemModel, StatsAndAbilityCountWornPiecesButNotWashCandidates) {
  logIn(list("card", {card(1, kGeneral, "weapon: 7"), card(2)}) +
        list("equipment", {piece(7, kSword, kSwordAttributes)}));
  const auto armed = package().getCardById(1);
  const auto bare = package().getCardById(2);

  EXPECT_DOUBLE_EQ(bare->getAttack(), 300);
  EXPECT_DOUBLE_EQ(bare->getHpByLevel(3), 4800);
  EXPECT_DOUBLE_EQ(armed->getStrength(), (120 + 100) * 1.1);
  // Strength is 242 from the line above, 25 is half of the 50 intelligence and 35 is the fixed
  // attack, 544 in all.
  EXPECT_EQ(armed->getPropertyByType(k_property_atk_fix).value, 2 * 242 + 25 + 35);
  // The general's own 2000 and the sword's 500 add up at any level asked for here; counting the
  // candidate's 900 would give 3400.
  EXPECT_EQ(armed->getPropertyByTypeAndLevel(k_property_cri, 9).value, 2500);
  EXPECT_THROW(armed->getPropertyByType(k_property_str_per), std::invalid_argument);

  // 300 x 5.2 / 4 + 1600 / 5 + 100, and 544 x 5.25 / 4 + 1600 / 5 + 100.
  EXPECT_EQ(getBattleAbilityForCards({bare}), 810);
  // The factor grows from 5.2 to 5.25 because critical rises from 2000 to 2500. A team's ability
  // is the sum of its members'.
  EXPECT_EQ(getBattleAbilityForCards({bare, armed}), 810 + 1134);
}

TEST_F(ItemModel, LevelsFollowExperienceAndTheSkillStaysBelowItsCard) {
  // 199 is one short of level 3. 70 skill experience would reach skill level 8 but is held to the
  // card's level 5. In the last case the unit's own limits apply, 10 for the card and 8 for the
  // skill.
  const struct {
    int experience, skillExperience, level, skillLevel, skillCap;
  } cases[] = {{0, 0, 1, 1, 1}, {199, 9, 2, 1, 2}, {400, 70, 5, 5, 5}, {99999, 99999, 10, 8, 8}};
  // One card takes all the records in turn, so an update must also refresh levels and caps worked
  // out before.
  Card general;
  for (const auto& c : cases) {
    general.update(support::parse<proto::Card>(card(
        1, kGeneral, fmt::format("experience: {} skill_experience: {}", c.experience, c.skillExperience))));
    EXPECT_EQ(general.getLevel(), c.level);
    EXPECT_EQ(general.getSkill()->getLevel(), c.skillLevel);
    EXPECT_EQ(general.getSkill()->getMaxLevel(), c.skillCap);
  }
  // Level 2 starts at 100 and takes 100 more, so 125 is a quarter of the way. At the top level the
  // bar is full whatever the experience.
  EXPECT_DOUBLE_EQ(general.getExpPercentByLeve(2, 125), 25);
  EXPECT_DOUBLE_EQ(general.getExpPercentByLeve(10, 0), 100);
  EXPECT_DOUBLE_EQ(general.getSkill()->getExpPercentByLeve(3, 25), 50);
  EXPECT_EQ(general.getSalePrice(), 70);
}

TEST_F(ItemModel, ACloneHasItsOwnSkillAndPreviewsAnotherGrade) {
  addUnit(kGeneral + 1, "card_rank: 1");
  // This must follow addUnit, which writes a growth row with the same id and would bring back
  // 12000.
  putRow<cfg::UnitGrownConfig>(fmt::format("id: {} str_grown: 20000", kGeneral + 1));
  const Card original(kGeneral);
  const auto preview = original.clone();
  preview->setConfigId(kGeneral + 1);

  EXPECT_DOUBLE_EQ(preview->getStrength(), 200);
  EXPECT_DOUBLE_EQ(original.getStrength(), 120);
  // The skill points back to its card, so a clone that shared or merely copied it would work with
  // the original's figures.
  EXPECT_EQ(preview->getSkill()->getCard(), preview.get());
  EXPECT_EQ(original.getSkill()->getCard(), &original);
}

TEST_F(ItemModel, OnlyAFallenCardIsDeadInTheTowerAndLeavesItsLineUp) {
  logIn(list("card", {card(1), card(2)}));
  // A reference, so the check at the end sees what the sync did to the line-up.
  auto& tower = BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE);
  tower = {{.card = 1, .pos = 4}, {.card = 2, .pos = 5}};
  sync(change("card", "Update", card(1, kGeneral, "card_hp_per { hp_type: BableType card_hp_per: 0 }")) +
       change("card", "Update", card(2)));

  EXPECT_FALSE(package().getCardById(1)->getBableIsAlive());
  EXPECT_TRUE(package().getCardById(2)->getBableIsAlive());
  EXPECT_EQ(tower, (Formation{{.card = 2, .pos = 5}}));
}

TEST_F(ItemModel, AttributesShowWithTheRangeOfTheirOwnGroup) {
  putRow<cfg::PropTypeConfig>("id: 1 name: '武力' showformat: '%d' showformat1: '%d' rate: 1");
  for (const int type : {6, 13}) {
    putRow<cfg::PropTypeConfig>(
        fmt::format("id: {} showformat: '+%.1f%%' showformat1: '%d%%' rate: 100", type));
  }
  putRow<cfg::PropConfig>("id: 9901 type: 1 min: 90 max: 110");
  // A decoy: the same type as the row above but in the wash group, so a base attribute that
  // searched the wrong group would show 1-2.
  putRow<cfg::PropConfig>("id: 9902 type: 1 min: 1 max: 2");
  putRow<cfg::PropConfig>("id: 9903 type: 13 min: 100 max: 900");
  putRow<cfg::PropGroupConfig>("id: 9901 prop_id { array: [9901, 1] }");
  putRow<cfg::PropGroupConfig>("id: 9902 prop_id { array: [9902, 1] } prop_id { array: [9903, 1] }");
  addEquipment(kSword, "base_prop: 9901 random_prop: 9901 xilian_prop: 9902");
  const auto sword = Equipment::create(support::parse<proto::Equipment>(piece(7, kSword, kSwordAttributes)));

  const auto live = sword->getSkillAttrExt(true);
  // Four records give three live attributes, as the candidate is left out.
  ASSERT_EQ(live.size(), 3);
  EXPECT_EQ(live[0].data + " " + live[0].propItem->min + "-" + live[0].propItem->max, "100 90-110");
  // No group of the sword holds type 6, so there is no range to show.
  EXPECT_FALSE(live[1].propItem);
  EXPECT_FALSE(live[1].hasChoose);
  EXPECT_EQ(live[2].data + " " + live[2].propItem->max, "+5.0% 9%");
  EXPECT_TRUE(live[2].hasChoose);
  // The candidate is found under its skill_id, and its 900 at a rate of 100 reads as 9.0.
  EXPECT_EQ(sword->buildNewAttributeMap().at(2).data, "+9.0%");
}

TEST_F(ItemModel, StacksTakeTheirGradeAndUseFromTheirType) {
  const struct {
    int type, rare, grade;
    bool combines;
    int skillExp;
  } cases[] = {{iType_CardChip, 4, 1, true, 0},   {iType_EquipChip, 5, 5, true, 0},
               {iType_SkillBook, 4, 4, true, 40}, {iType_SkillBook, 5, 5, false, 40},
               {iType_XuanTie, 1, 1, true, 7},    {iType_Box, 1, 1, false, 0}};
  for (const auto& c : cases) {
    // Each row carries both kinds of experience, so the type alone decides which is read: the
    // third bonus number for books, upgrade_exp for iType_XuanTie, none for the others.
    addItem(kOre, c.type, c.rare, "bonus: [0, 0, 40] upgrade_exp: 7");
    const Props props(1, kOre, 1);
    EXPECT_EQ(props.getGrade(), c.grade);
    EXPECT_EQ(props.getIsMergedProps(), c.combines);
    EXPECT_EQ(props.getSkillExp(), c.skillExp);
  }
  EXPECT_THROW(Props(1, 29999999, 1), std::runtime_error);
}

TEST_F(ItemModel, CountsRatesAndIconsReadAsTheScreensShowThem) {
  // Exactly 10000 is still written out; above it the count is in units of ten thousand, without
  // trailing zeros.
  EXPECT_EQ(countText(10000), "10000");
  EXPECT_EQ(countText(15000), "1.5" + _tr("wan"));
  EXPECT_EQ(countText(20000), "2" + _tr("wan"));
  EXPECT_EQ(countText(20500), "2.05" + _tr("wan"));
  // Hit is shown as its excess over 10000: 550 / 100 = 5.5. Critical damage instead starts from a
  // base of 50%.
  EXPECT_EQ(rateText(k_property_hit, 10550), "+5.5%");
  EXPECT_EQ(rateText(kCriticalDamageIncAddPercent, 0), "+50%");
  for (const auto type : kShownProperties) EXPECT_FALSE(propertyName(type).empty());

  addEquipment(kSword, "equip_rank: 3 quality: 2");
  EXPECT_EQ(iconPartsOf(kRewardEquipment, kSword).frame, 3021051 + 8);
  // A coin has no id of its own, so its picture comes from the item row numbered like its kind.
  EXPECT_EQ(iconPartsOf(kRewardCoin, 0).picture, AllConfig::item().at(kRewardCoin).item_resource());
}

}  // namespace
}  // namespace client
