/*
 * Checks figures worked out from config rows and server messages: formulas, skill texts, drops,
 * online gifts and rankings. The shared fixture supplies a general with round numbers, so an
 * expected text can be worked out by hand from its rows. The last test leaves that fixture for the
 * plain model one and runs the calculations over the game's loaded tables.
 */
#include "InventoryTest.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/Formula.h"
#include "client/model/hub/OnlineBonus.h"
#include "client/model/hub/Rankings.h"
#include "client/model/hub/SkillText.h"
#include "config/activity.pb.h"
#include "protocol/home.pb.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FiguresModel = InventoryTest;

TEST(FormulaModel, KnowsArithmeticAndNothingElse) {
  // n1 is 2, n2 is 3 and n3 is 10, while n4 and n5 have no value here and count as 0. Subtraction
  // and division group from the left, so 10-4-3 is 3 and not 9.
  const FormulaVariables variables{2, 3, 10};
  const std::pair<const char*, double> sound[] = {
      {"n3*n1 + n1", 22}, {"10-4-3", 3}, {"n2/n1/2", 0.75}, {"-(n1 + .5) * -2", 5}, {"n4+n5", 0}};
  for (const auto& [text, value] : sound) EXPECT_EQ(evaluateFormula(text, variables), value) << text;

  // 1/n4 divides by zero. The 100000 open brackets must end in a refusal and not use up the stack.
  const std::vector<std::string> faulty{
      "", "n6", "n11", "1+", "(1", "1 2", "1.2.3", "1/n4", "exit()", "inf", std::string(100000, '(')};
  for (const auto& text : faulty) EXPECT_FALSE(evaluateFormula(text, variables)) << text;
}

TEST_F(FiguresModel, SkillTextsShowPresentAndComingValues) {
  // 900 attack and 4800 hit points, with a skill of level 1 out of 3.
  Card general;
  // At skill level 1, n1 is 10, n2 the attack and n3 the hit points: d1 is (10 * 10000 + 900 *
  // 5000) / 10000 = 460, and d2 is 4.8, cut to 4. d3 has no formula and shows 0.
  general.update(support::parse<proto::Card>(card(1, kGeneral, "experience: 200")));
  EXPECT_EQ(formatSkillDesc(general), "460/4/0");
  EXPECT_EQ(formatSkillDesc(general, true), "470/9/0");
  // Level 9 is held to the skill's cap of 3, where n1 is 30: d1 gives 480 and d2 gives 14.4, cut
  // to 14.
  EXPECT_EQ(
      formatSkillDesc(general, true, 9),
      "460<color><value>190956</>(480)</>/4<color><value>191956</>(14)</>/0<color><value>190956</>(0)</>");
  general.getSkill()->setExperience(99);
  EXPECT_EQ(formatSkillDesc(general, true), formatSkillDesc(general));
  // The exact results are 21.95 and 1.9998, so rounding would show 22 and 2.
  EXPECT_EQ(formatSkillDescExt(kGeneral, 2, 3.9, 999.9), "21/1/0");

  const auto talent =
      support::parse<cfg::CardSkillConfig>("skill_type: 4 skill_description: '%d1, %d1' d1: '5%'");
  const auto next = support::parse<cfg::CardSkillConfig>("d1: '6%'");
  EXPECT_EQ(formatSkillDesc(talent), "5%, 5%");
  EXPECT_THAT(formatSkillDesc(talent, &next), testing::EndsWith(", 5%<color><value>190956</>(6%)</>"));
}

TEST_F(FiguresModel, DropsFollowTheLevelAndOnlineGiftsKeepTheirFirst) {
  putRow<cfg::DropConfig>(
      "id: 1 min_level: 1 max_level: 50 drop_data { array: [4, 0, 5] } drop_data { array: [8, 777, 1] }");
  putRow<cfg::DropConfig>("id: 2 min_level: 51 max_level: 99 drop_data { array: [5, 0, 9] }");
  clearTable<cfg::SignupBonusConfig>();
  putRow<cfg::SignupBonusConfig>("id: 1 type: 2 bonus: 1");
  putRow<cfg::SignupBonusConfig>("id: 2 type: 3 condition: 60 bonus: [1, 2]");
  logIn();
  const std::vector drops{2, 1, 3};
  // Drop 3 has no row and is passed over. A zero id takes the number of its kind: [4, 0, 5]
  // becomes {4, 4, 5}.
  EXPECT_THAT(getItemsWithDropsArray(drops), ElementsAre(Reward{4, 4, 5}, Reward{8, 777, 1}));
  EXPECT_THAT(getItemsWithDropsArray(drops, 51), ElementsAre(Reward{5, 5, 9}));

  ASSERT_EQ(OnlineBonus::Instance().getOnlineBonusArray().size(), 1);
  sync("common {" + common("level: 51") + "}");
  // Drop 1 ends at level 50, so finding its content after the rise to 51 shows that the gift was
  // not worked out again.
  EXPECT_THAT(OnlineBonus::Instance().getOnlineBonusArray()[0].bonus,
              ElementsAre(GainedItem::picture(resource_icon::kCoin, 5), GainedItem{8, 777, {}, 1}));
}

TEST_F(FiguresModel, RankingsAreNumberedAndReplacedWhole) {
  logIn();
  receive<proto::RankInformationS2C>("ranks { en: RANK_MATCH players { id: 5 } }");
  // This message has no match ranking, so the one received before must be gone.
  receive<proto::RankInformationS2C>(
      "ranks { players { id: 6 } } ranks { en: RANK_LEVEL players { id: 7 } players { id: 8 } }");
  const auto byLevel = Rankings::Instance().getPlayersRank(RankEnum::Level);
  ASSERT_EQ(byLevel.size(), 2);
  EXPECT_EQ(byLevel[1].rank, 2);
  EXPECT_EQ(byLevel[1].player.id(), 8);
  EXPECT_THAT(Rankings::Instance().getPlayersRank(RankEnum::Match), IsEmpty());
}

// The game's own rows, whose computed keys and formulas the packer cannot check.
using GameRowsModel = support::ModelTest;

TEST_F(GameRowsModel, EveryUnitWorksAtItsHighestLevelAndEveryItemLoads) {
  ASSERT_FALSE(AllConfig::unit().empty());
  for (const auto& unit : AllConfig::unit()) {
    SCOPED_TRACE(unit.id());
    const auto general = std::make_shared<Card>(unit.id());
    // The largest possible experience must stop at the unit's top level without overflowing.
    general->setExperience(INT64_MAX);
    general->getSkill()->update(unit.id(), INT64_MAX);
    EXPECT_EQ(general->getLevel(), unit.max_level());
    EXPECT_GT(getBattleAbilityForCards({general}), 0);
    EXPECT_GT(general->getGainedExpAfterEaten(), 0);
    EXPECT_EQ(formatSkillDesc(*general).find("%d"), std::string::npos);
  }
  for (const auto& item : AllConfig::item()) EXPECT_NO_THROW(Props(1, item.id(), 1)) << item.id();
}

}  // namespace
}  // namespace client
