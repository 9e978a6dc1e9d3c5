/*
 * Feeds talent records to the player through login and sync, then reads the talent items, points
 * and limits that result. An item belongs to a root and moves from level to level, with its timer
 * holding the end of a level-up or a marker. Row ids are looked up in the real talent tree, so the
 * tests do not depend on their numbering.
 */
#include "client/model/talent/TalentItem.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class PlayerTalentsModel : public support::ModelTest {
protected:
  static const TalentLevel& level(int root, int level) {
    return *TalentData::Instance().talentTree().at(root).levels.at(level);
  }
  static int stamina(int number) { return level(kStaminaRoot, number).row->id(); }

  void syncTalents(const std::string& record) { sync("talent { needSync: true talent {" + record + "} }"); }

  static constexpr int kStaminaRoot = 3041;
};

TEST_F(PlayerTalentsModel, ALevelUpRunsOnTheSharedItemAndEndsInABonus) {
  logIn(fmt::format("talent {{ talent_list: {} talent_point: 50 }}", stamina(2)));
  const auto held = player().getTalentItemsByRoot(kStaminaRoot);
  const int spiritBefore = player().getMaxSpirit();

  // Level 3 has the same root as the listed level 2, so the timer lands on the item already held.
  // The empty talent_up is skipped.
  syncTalents(fmt::format("talent_list: {} talent_up {{ talent_id: {} talent_up_time: {} }} talent_up {{}}",
                          stamina(2), stamina(3), kStartTime + 60));
  EXPECT_EQ(held->timer, kStartTime + 60);
  EXPECT_EQ(player().getTalentBankPoints(), 50) << "what the record lacks stays";

  syncTalents(fmt::format("talent_list: {}", stamina(3)));
  EXPECT_EQ(player().getTalentItemsByRoot(kStaminaRoot)->row->id(), stamina(3));
  // The new level's bonus replaces the old one, so the limit grows by their difference.
  EXPECT_EQ(player().getMaxSpirit() - spiritBefore,
            *level(kStaminaRoot, 3).skill_item.para - *level(kStaminaRoot, 2).skill_item.para);
}

TEST_F(PlayerTalentsModel, AnUnansweredRequestIsReleasedAndAnUnlistedLevelUpGetsAnItem) {
  logIn(fmt::format("talent {{ talent_list: {} }}", stamina(2)));
  const auto held = player().getTalentItemsByIDAlways(stamina(2));
  // Stands for a request still unanswered. A record that shows no level-up for this root sets the
  // item back to idle.
  held->timer = TalentItem::kAwaitingAnswer;
  syncTalents(fmt::format("talent_list: {} talent_up {{ talent_id: {} talent_up_time: {} }}", stamina(2),
                          level(3042, 2).row->id(), kStartTime + 5));
  EXPECT_EQ(held->timer, TalentItem::kIdle);
  EXPECT_EQ(player().getTalentItemsByRoot(3042)->timer, kStartTime + 5);
}

TEST_F(PlayerTalentsModel, UnknownTalentsAreReportedAndTheRestIsApplied) {
  // A known row, but the first level of its root. A level-up to it is reported just like the
  // unknown ids 7 and 8, and the points behind them are still read.
  const int first = TalentData::Instance().talentTree().at(3042).levels.begin()->second->row->id();
  logIn(
      fmt::format("talent {{ talent_list: [7, {}] talent_up {{ talent_id: 8 }} talent_up {{ talent_id: {} }} "
                  "talent_point: 9 }}",
                  stamina(2), first));
  for (const int id : {7, 8, first}) EXPECT_TRUE(log.takeError("on server " + std::to_string(id)));
  EXPECT_EQ(player().getTalentRootItems().size(), 1u);
  EXPECT_EQ(player().getTalentBankPoints(), 9);
}

// Integer division puts ids 1 and 2 under root 0. There 2 is listed last and wins, giving property
// 12 with 200; ids 3 and 4 add nothing.
TEST_F(PlayerTalentsModel, EachRootGivesThePropertyOfItsLastListedLevel) {
  for (const int id : {1, 2, 3}) {
    putRow<cfg::TalentConfig>(fmt::format("id: {0} talent_root: {1} type: {2} skill: {0}", id, id / 3, id));
    putRow<cfg::CardSkillConfig>(
        fmt::format("id: {0} skill_type: 4 talent_info: [1, {1}] buffs: {0}", id, 10 + id));
    putRow<cfg::SkillBuffConfig>(fmt::format("id: {} para: {}", id, 100 * id));
  }
  EXPECT_EQ(Player::getTalentPropertiesByTalentIdsList(std::vector{1, 2, 3, 4}),
            (TalentProperties{{12, {TalentProperty::kFlat, 200}}}));
}

}  // namespace
}  // namespace client
