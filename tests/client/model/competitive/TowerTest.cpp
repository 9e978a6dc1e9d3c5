/*
 * Sets up small config tables and server messages, then checks how the tower model Bable picks
 * cards, borrows from friends, measures a floor and tracks its bonuses. Rows and synced cards go
 * in first, a request or getter follows, and the outcome is read from the sent messages, toasts,
 * spinner and navigator. Refusals and grants run through the same reply handlers, so most tests
 * feed in both.
 */
#include <fmt/format.h>

#include "client/model/Routes.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/tower/Bable.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/tower.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/tower.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TowerModel : public support::ModelTest {
protected:
  TowerModel() {
    // Put before the login so that it is there when the player's data arrives. The card_level of 1
    // shuts out a card without experience, and the friend_count of 3 is the number of assists that
    // earns the assist bonus further down.
    putRow<cfg::bable_initConfig>("id: 1 card_level: 1 friend_count: 3");
    logIn();
  }

  static Bable& tower() { return Bable::Instance(); }
  // Turns cards into ids, in list order, so that a failed match prints numbers and not pointers.
  static std::vector<int> idsOf(const Bable::Cards& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->getId());
    return ids;
  }

  // The doubled braces are literal ones for fmt; fields is pasted in as it is. Each card shares
  // one config_id, so tests differ only in what they pass here.
  void addCard(int id, const std::string& fields) {
    sync(fmt::format("card {{ action: Add object {{ id: {} config_id: 12050201 {} }} }}", id, fields));
  }
  void setWounds(const std::string& text) { tower().setHpInfo(support::parse<proto::BableHpInfo>(text)); }
};

TEST_F(TowerModel, ALivingCardAboveTheLevelAndOutOfTheMinesIsNeededToFight) {
  // Each of the three cards fails in its own way: card 1 is too low, card 2 is in a mine, and card
  // 3 is high enough but has no health left.
  addCard(1, "experience: 0");
  addCard(2, "experience: 5000 state: MINE_NORMAL");
  addCard(3, "experience: 5000 card_hp_per { hp_type: BableType card_hp_per: 0 }");
  // The dead card is listed all the same, since it can be revived. Listing alone therefore does
  // not permit a fight, and the check below ends in a toast.
  EXPECT_THAT(idsOf(tower().getCardsForBattle()), ElementsAre(3));
  EXPECT_TRUE(tower().hasCardToRelived());
  tower().reqFightCheck(8000011);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre("您已经没有可以战斗的武将"));

  addCard(4, "experience: 5000");
  tower().reqFightCheck(8000011);
  // A count of one also shows that the earlier attempt, without a living card, sent nothing.
  EXPECT_EQ(takeSent<proto::BableFightReqCheckC2S>().size(), 1u);
  EXPECT_TRUE(prompts.isLoading);
  receive<proto::FightErrorBS2CS>("error: LEVEL_LIMIT info { fightType: PVE_BABLE }");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("LEVEL_LIMIT")));
  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVE_BABLE }");
  EXPECT_TRUE(std::holds_alternative<fight::Tower>(navigator.take<route::Battle>().value().start));
}

TEST_F(TowerModel, FriendsLendTheirCardUntilItIsUsed) {
  // Only friend 37 can lend: 38 is marked as used by the wounds set below, 39 offers no card, and
  // the card of 40 is not in the tables.
  receive<proto::MsgS2CFriendLists>(R"(relations {
      data { id: 37 name: "云长" help_info { card_config_id: 12050201 card_level: 40 } }
      data { id: 38 help_info { card_config_id: 12050201 } } data { id: 39 help_info { card_config_id: 0 } }
      data { id: 40 help_info { card_config_id: 19999901 } } })");
  setWounds("friend_help_info: 38");
  const auto cards = tower().getFriendCards();
  // A lent card gets 10000 plus the friend's id, so friend 37 gives 10037. It also bears the
  // friend's name, not the general's.
  ASSERT_THAT(idsOf(cards), ElementsAre(10037));
  EXPECT_EQ(std::tuple(cards[0]->getName(), cards[0]->getLevel(), cards[0]->getOwnerType()),
            std::tuple("云长", 40, CardOwnerType::Friend));

  int redraws = 0;
  tower().helpCardChanged().connect(this, [&] { ++redraws; });
  // Friend 39 had no card at login and joins the list through this push, with one redraw. The
  // order of the list is not promised.
  receive<proto::BableChangeHelpCard>("friend_id: 39 friend_help_info { card_config_id: 12050301 }");
  EXPECT_EQ(redraws, 1);
  EXPECT_THAT(idsOf(tower().getFriendCards()), testing::UnorderedElementsAre(10037, 10039));

  int choices = 0;
  // Each round ends with a stray Success. After the refusal it must not run the callback that was
  // dropped, and after the real success it must not run it twice, so two rounds give one choice.
  for (const char* answer : {"state: FriendCardUnavailable", "state: Success"}) {
    tower().reqBableChoiceFriendCardC2S(37, {this, [&] { ++choices; }});
    EXPECT_TRUE(prompts.isLoading);
    receive<proto::BableChoiceFriendCardResultS2C>(answer);
    EXPECT_FALSE(prompts.isLoading) << answer;
    receive<proto::BableChoiceFriendCardResultS2C>("state: Success");
  }
  EXPECT_EQ(choices, 1);
}

TEST_F(TowerModel, AFloorsStrengthCountsTheWallAndTheListedMonsters) {
  // Floor 1 leads to stage 1, whose wall has 1000, and to a group with monsters 1 and 2 of 500
  // each: 2000 in all. Wounds refer to a monster by its unit, 11 or 12, not by its row id.
  putRow<cfg::bableConfig>("id: 1 stage_id: 1");
  putRow<cfg::StageConfig>("id: 1 gate_hp: 1000");
  putRow<cfg::MonsterGroupConfig>("id: 1 monster_group { array: [16, 1] } monster_group { array: [17, 2] }");
  putRow<cfg::MonsterConfig>("id: 1 unit: 11 hp_fix: 500");
  putRow<cfg::MonsterConfig>("id: 2 unit: 12 hp_fix: 500");
  // Health is given in ten-thousandths, so the wall at 5000 keeps 500. With unit 12 at half, 500 +
  // 0 + 250 of 2000 is 37.5. A monster missing from the list counts as dead, and unknown unit 99
  // adds nothing: 500 of 2000 is 25. With no monsters listed at all the floor is untouched,
  // whatever the wall says.
  const std::pair<std::string, double> cases[] = {
      {"", 100},
      {"target_card_info { card_id: 11 card_hp_per: 0 } target_card_info { card_id: 12 card_hp_per: 5000 }",
       37.5},
      {"target_card_info { card_id: 11 card_hp_per: 0 } target_card_info { card_id: 99 card_hp_per: 5000 }",
       25},
  };
  for (const auto& [monsters, percent] : cases) {
    setWounds("target_wall_hp_per: 5000 " + monsters);
    EXPECT_DOUBLE_EQ(tower().getHpPercent(1), percent) << monsters;
  }
}

TEST_F(TowerModel, BonusesWaitUntilClaimedAndDoNotPassToAnotherPlayer) {
  sync(R"(award_record { needSync: true award_record {
      bable { id: 1 type: BABLE_AWARD data: 1 } bable { id: 2 type: CHEPTER_AWARD data: 1 } } })");
  // A BABLE_AWARD record sets both flags, a CHEPTER_AWARD record just the first, and an id without
  // a record reads as a default PassBonus.
  EXPECT_EQ(tower().getAwardInfoById(1), (Bable::PassBonus{true, true}));
  EXPECT_EQ(tower().getAwardInfoById(2), (Bable::PassBonus{true, false}));
  EXPECT_EQ(tower().getAwardInfoById(3), Bable::PassBonus());

  // The daily bonus waits from the fight until its award flag is set. The three assists synced
  // below then open a second, separate bonus.
  tower().setDailyFightFlag(true);
  EXPECT_TRUE(tower().hasBonusForFetch());
  tower().setDailyAwardFlag(true);
  EXPECT_FALSE(tower().hasBonusForFetch());
  receive<proto::BableSetHelpFriendCountC2B>(
      "client_sync { bable_info { needSync: true bable_info { help_friend_count: 3 } } }");
  EXPECT_TRUE(tower().hasBonusForFetch());
  logIn("id: 2002");
  EXPECT_FALSE(tower().hasBonusForFetch());
}

// Each screen request holds the spinner until its reply; a refusal says why, a claim floats what it gave.
TEST_F(TowerModel, TheScreensRequestsTellRefusalsAndFloatClaims) {
  const struct {
    std::function<void()> send;
    std::function<void(const std::string&)> answer;
    std::string reply;
    std::vector<std::string> toasts;
    size_t gains;
  } cases[] = {
      {[] { tower().reqReset(); },
       [this](const std::string& r) { receive<proto::ReqBableResetResultS2C>(r); },
       "state: ResetTimesLimit",
       {_tr("reset_times_used_out")},
       0},
      {[] { tower().reqRelive(); },
       [this](const std::string& r) { receive<proto::ReqBableReliveResultS2C>(r); },
       "state: NoItemAndNoMoney",
       {_tr("no_enough_money_or_item")},
       0},
      {[] { tower().reqDailyAward(); },
       [this](const std::string& r) { receive<proto::ReqBableDailyAwardResultS2C>(r); },
       "state: Success client_sync { common {" + common("coin: 100500") + "} }",
       {},
       1},
      {[] { tower().reqAssistAward(); },
       [this](const std::string& r) { receive<proto::BableGetHelpFriendAwardResultS2C>(r); },
       "state: HelpCountNoFix",
       {_tr("no_enough_assist_counts")},
       0},
      {[] { tower().reqSetHelpCard(7); },
       [this](const std::string& r) { receive<proto::BableSetHelpFriendCardResultS2C>(r); },
       "state: SameCard",
       {_tr("same_help_card")},
       0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reply);
    // takeToasts empties the toasts, but gains pile up from case to case unless cleared here.
    prompts.gains.clear();
    each.send();
    EXPECT_TRUE(prompts.isLoading);
    each.answer(each.reply);
    EXPECT_FALSE(prompts.isLoading);
    EXPECT_EQ(prompts.takeToasts(), each.toasts);
    EXPECT_EQ(prompts.gains.size(), each.gains);
  }
  EXPECT_EQ(player().getCoin(), 100500) << "the granted claim's sync is applied";
}

}  // namespace
}  // namespace client
