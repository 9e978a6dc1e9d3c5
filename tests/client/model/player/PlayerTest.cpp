/*
 * Brings the player model into a state by login, sync or daily push, and checks the limits it
 * works out, the events it posts and the prompts it raises. Login takes a text record, so a test
 * can log in repeatedly to start from another state. Limits are derived from config rows, which
 * the tests overwrite to get round figures. Requests and replies are checked as pairs, including
 * what a refusal must leave untouched.
 */
#include "client/model/hub/BattleAbility.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "config/liveness.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/home.pb.h"
#include "protocol/player.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using Daily = proto::PlayerDailyChangedInformation;
using PlayerModel = support::ModelTest;
using testing::ElementsAre;

constexpr char kGuanYu[] = "card { card { id: 1 config_id: 12050201 } }";

// The line-up refers to card 1, so the text brings that card along. The leader flag is a parameter
// because a line-up without a leader is one of the obstacles to a fight.
std::string lineUp(int leader) {
  return kGuanYu +
         fmt::format(
             "battle {{ battle {{ id: BATTLE_INDEX_NORMAL_1 cards {{ card: 1 pos: 4 leader: {} }} }} }}",
             leader);
}

TEST_F(PlayerModel, ANewLevelIsAnnouncedAtOnceAndAgainAtTheEnd) {
  logIn();
  // A reference to the running counter, so the later checks see posts made after this line.
  const int& updates = countPosts(EventType::HOME_UPDATE);
  sync("common {" + common("coin: 1") + "}");
  EXPECT_EQ(updates, 1);
  // The coin sync posted once. The level sync adds two posts, one at the new level and one at the
  // end, which makes three.
  sync("common {" + common("level: 51") + "}");
  EXPECT_EQ(updates, 3);
  receive<Daily>();
  EXPECT_EQ(updates, 4);
}

TEST_F(PlayerModel, LimitsAddUpTheirBonusesAndAMissingRowCountsAsNothing) {
  putRow<cfg::CharacterInitDataConfig>("id: 4 data: 100");
  putRow<cfg::VipInitDataConfig>("id: 1 vip_max_energy: 5");
  putRow<cfg::VipInitDataConfig>("id: 13 vip_max_energy: 70");
  // Level 0 stays at the bare 100 although row 1 offers 5, and level 14 falls back to 100 too.
  // Levels 12 and 13 get the extra 70.
  for (const auto& [vipLevel, maxSpirit] : {std::pair(0, 100), {12, 170}, {13, 170}, {14, 100}}) {
    logIn(fmt::format("common {{ vip_level: {} }}", vipLevel));
    EXPECT_EQ(player().getMaxSpirit(), maxSpirit) << vipLevel;
  }

  putRow<cfg::CharLevelConfig>("id: 50 leadship: 80");
  putRow<cfg::friend_leadershipConfig>("id: 3 leadership_add: 6");
  // Three friends add 6 to the 80 of level 50. Counts of 0 and 999 find no bonus and leave the 80
  // alone.
  for (const auto& [friends, leadShip] : {std::pair(3, 86), {0, 80}, {999, 80}}) {
    player().setFriendLeadShip(friends);
    EXPECT_EQ(player().getLeadShip(), leadShip) << friends;
  }
  logIn("common { level: 101 } talent { talent_bank: 999 }");
  EXPECT_EQ(player().getLeadShip(), 0);
  EXPECT_EQ(player().getTalentBankMaxPoint(), 0);
}

TEST_F(PlayerModel, TheVipGiftComesAgainAtTheDevicesMidnight) {
  // The gift was taken earlier on the same day, so 23:30 is too soon. Shifting the device's zone
  // by nine hours puts a midnight in between while the server's time stands still.
  logIn(fmt::format("vip_state {{ last_receive_gift_time: {} }}", kStartTime));
  setServerTime(20260610, 23, 30);
  EXPECT_FALSE(player().checkCanFetchVipGif());
  deviceTime.setZoneShift(9 * base::kHour);
  EXPECT_TRUE(player().checkCanFetchVipGif());
}

TEST_F(PlayerModel, TheFirstThingThatStandsInTheWayOfAFightIsShown) {
  // A bag limit of 0 makes even an empty bag count as full. The first three cases have several
  // obstacles at once, which fixes the order of the checks: line-up, leader, then the bags.
  const std::string full = " common { limit { max_item_bag_size: 0 max_equipment_bag_size: 0 } }";
  const std::tuple<std::string, const char*, ControllerType> cases[] = {
      {full, "need_more_card_on_battle", ControllerType::PLAY_STATES_CONTROLLER},
      {lineUp(0) + full, "need_leader", ControllerType::PLAY_STATES_CONTROLLER},
      {lineUp(1) + full, "bag is full", ControllerType::BAG_CONTROLLER},
      {lineUp(1) + " common { limit { max_backup_card_bag_size: 0 } }", "card bag is full,clean up?",
       ControllerType::CARD_SOUL_CONTROLLER},
      {lineUp(1) + " common { limit { max_equipment_bag_size: 0 } }", "equip bag is full,clean up?",
       ControllerType::CARDBAG_CONTROLLER}};
  for (const auto& [state, text, target] : cases) {
    logIn(state);
    EXPECT_FALSE(player().isEnabledEnterBattle());
    // Empties the list as it reads it, so that each case counts its own question and not those
    // before it.
    const auto questions = std::exchange(prompts.questions, {});
    ASSERT_EQ(questions.size(), 1u) << text;
    EXPECT_EQ(questions[0].text, _tr(text));
    questions[0].onConfirm();
    EXPECT_EQ(navigator.current, target) << text;
  }

  logIn(lineUp(1));
  const int cost = player().getCostLeadShip();
  // A leadership equal to the cost is still enough. One point less refuses the fight, this time
  // with an alert instead of a question.
  putRow<cfg::CharLevelConfig>(fmt::format("id: 50 leadship: {}", cost));
  EXPECT_TRUE(player().isEnabledEnterBattle());
  putRow<cfg::CharLevelConfig>(fmt::format("id: 50 leadship: {}", cost - 1));
  EXPECT_FALSE(player().isEnabledEnterBattle());
  EXPECT_EQ(prompts.alerts.at(0).text, _tr("leadship_exceed_pls_off_battle"));
}

TEST_F(PlayerModel, OnlyAChangeOfAKnownAbilityFloats) {
  logIn(lineUp(1));
  const int64_t ability = getBattleAbilityForCards(package().getBattleCards());
  // A previous value of 0 counts as unknown and an equal one as no change, so neither floats. The
  // other two give +2 and -3.
  for (const int64_t previous : {int64_t{0}, ability, ability - 2, ability + 3})
    player().toastBattleAbility(previous);
  ASSERT_EQ(prompts.numbers.size(), 2u);
  EXPECT_EQ(prompts.numbers[0].text + prompts.numbers[1].text, "+2-3");
}

TEST_F(PlayerModel, AnAwardFloatsItsGainsAndARefusalChangesNothing) {
  using Result = proto::QueryAwardResultS2C;
  logIn();
  std::vector<Result::Error> heard;
  player().awarded().connect(this, [&](const Result& reply) { heard.push_back(reply.error()); });
  player().reqQueryAwardC2S(7, proto::BABLE_AWARD);
  EXPECT_EQ(takeSent<proto::QueryAwardC2S>().at(0).type(), proto::BABLE_AWARD);

  // The coin figure is a new total, not a gain: from 100000 to 100500 the player is shown 500. The
  // refusal carries the same sync, which must not be applied.
  const std::string gift = " client { common {" + common("coin: 100500") + "} }";
  receive<Result>("error: HAS_GET_AWARD" + gift);
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("has award")));
  EXPECT_EQ(player().getCoin(), 100000);

  player().reqQueryAwardC2S(7);
  receive<Result>("error: NO_ERROR_CODE" + gift);
  EXPECT_EQ(prompts.gains.at(0).count, 500);
  EXPECT_EQ(player().getCoin(), 100500);
  EXPECT_FALSE(prompts.isLoading);
  // Listeners hear refusals as well as successes, in the order of the replies.
  EXPECT_THAT(heard, ElementsAre(Result::HAS_GET_AWARD, Result::NO_ERROR_CODE));
}

TEST_F(PlayerModel, AProfileRequestGetsOneReply) {
  logIn();
  int replies = 0;
  // The first reply uses up the callback, so a second reply finds nothing left to call.
  player().reqQueryPlayerShowC2S(5, {this, [&] { ++replies; }});
  receive<proto::QueryPlayerShowResultS2C>();
  receive<proto::QueryPlayerShowResultS2C>();
  EXPECT_EQ(replies, 1);
}

TEST_F(PlayerModel, CodesHaveEightCharactersForAnyId) {
  EXPECT_EQ(Player::pidToCode(12), "7M2WH2WC");
  EXPECT_EQ(Player::pidToCode(12345), "7M3X92WC");
  EXPECT_EQ(Player::pidToCode(123456789), "7M3X9DT4");
  // A negative id also gives eight characters, without a sign or a shorter code.
  EXPECT_EQ(Player::pidToCode(-5), "H2WC8PF6");
}

TEST_F(PlayerModel, TheSweepCountStaysWhenTheDailyStateLacksIt) {
  // Each push lacks a part that the other has: the second has no vip_daily, and the count of 4
  // from the first must survive it.
  receive<Daily>("refresh {} vip_daily { free_quick_stage: 4 }");
  receive<Daily>("refresh { forcible_buy_stage_count: 2 }");
  EXPECT_EQ(Scenario::Instance().getBuyStageCount(), 2);
  EXPECT_EQ(Scenario::Instance().getQuickFightCount(), 4);
}

TEST_F(PlayerModel, ACountdownSkipsTheRegenerationsThatHavePassed) {
  putRow<cfg::CharacterInitDataConfig>("id: 5 data: 300");
  // The refresh was due 620 seconds ago. Two regenerations of 300 have passed since and 20 seconds
  // of the third, which leaves 280. The spirit itself stays at the 3 the server sent.
  receive<Daily>(fmt::format("spirit {{ current: 3 next_refresh_time: {} }}", kStartTime - 620));
  EXPECT_EQ(player().secondsToNextSpirit(), 280);
  EXPECT_EQ(player().getSpirit(), 3);
}

TEST_F(PlayerModel, LivenessAdvancesAlongItsChainAndOnlyTheDailyPushesRebuildIt) {
  clearTable<cfg::LivenessConfig>();
  putRow<cfg::LivenessConfig>("id: 1 type: 0 count: 1 value: 5 next_liveness: 2");
  putRow<cfg::LivenessConfig>("id: 2 type: 0 count: 2 value: 7 next_liveness: 3");
  putRow<cfg::LivenessConfig>("id: 3 type: 0 count: 3 value: 11 next_liveness: -1");
  putRow<cfg::LivenessConfig>("id: 4 type: 1 count: 1 value: 20 next_liveness: -1");
  const auto progress = [] {
    const LivenessItem& item = player().getLivenessArray().at(0);
    return std::tuple(item.counts, item.gainedVal, item.id);
  };
  logIn();
  // A count of 2 completes rows 1 and 2, which gain 5 + 7 = 12 and lead to row 3. Type 9 has no
  // row and is ignored. The total of 43 is the sum of the whole table, not what was gained.
  receive<Daily>(R"(liveness { liveness { type: 0 var: 2 } liveness { type: 9 var: 1 }
                               awrd_info { award_id: 6 is_get: 1 } awrd_info { award_id: 7 is_get: 1 } })");
  EXPECT_EQ(player().getTotalLivenessVal(), 43);
  EXPECT_EQ(player().getLivenessAwardInfo(6), 1);
  EXPECT_EQ(progress(), std::tuple(2, 12, 3));

  // The count stops at 3, the last step of the chain, with 5 + 7 + 11 = 23 gained and -1 as its
  // end. The empty liveness in an ordinary sync does not reset this, whereas in the
  // InstanceRefresh below it does, awards included.
  player().setLivenessItem(0, 8);
  sync("changed_information { liveness {} }");
  EXPECT_EQ(progress(), std::tuple(3, 23, -1));

  receive<proto::InstanceRefresh>("client { changed_information { liveness {} } }");
  EXPECT_EQ(progress(), std::tuple(0, 0, 1));
  EXPECT_EQ(player().getLivenessAwardInfo(6), 0);
}

}  // namespace
}  // namespace client
