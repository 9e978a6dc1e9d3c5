/*
 * Follows the models through a client run with several logins, as the same player and as another
 * one, and with pushes that arrive before the first full state. playAsVeteran() builds a rich
 * state, and the tests then send a thinner login and check what is replaced, kept or cleared. The
 * models are reached as shared instances or through gameData(), so nothing is rebuilt between
 * logins and leftovers would show. The player's id decides between keeping and clearing.
 */
#include "client/model/expedition/Expedition.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/tower/Bable.h"
#include "protocol/connection.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/player.pb.h"
#include "protocol/rank_match.pb.h"
#include "protocol/shop.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

// The tests rely on these values: card 1 stands in NORMAL_2 while card 2 is spare, item 5 starts
// at 3, and stage 1010021 is open but not yet passed.
constexpr char kVeteran[] = R"(
  common { vip_level: 3 }
  card { card { id: 1 config_id: 12050201 } card { id: 2 config_id: 12050301 } }
  item { item { id: 5 type_id: 20801002 count: 3 } }
  instance { instance { stage: 1010011 result: STAGE_STAR_2 } instance { stage: 1010021 result: STAGE_OPEN } }
  vip_state { vip_level_gift: [2, 99] }
  talent { talent_bank: 3 talent_point: 40 }
  award_record { chepter { id: 1 } }
  bable_info { bable_id: 9 }
  battle { battle { id: BATTLE_INDEX_NORMAL_2 cards { card: 1 pos: 5 leader: 1 } } })";

// One run of the client, over several logins.
class SessionModel : public support::ModelTest {
protected:
  BattleFormation& formations() { return BattleFormation::Instance(); }

  // State comes from three sides: the full login state, a daily push and values set on the client.
  // A later login carries only the first kind, so the other two show whether it wipes more than it
  // brings.
  void playAsVeteran() {
    logIn(kVeteran);
    receive<proto::PlayerDailyChangedInformation>("refresh { festival: 1 } liveness { point: 30 }");
    player().setFriendLeadShip(4);
    formations().reqSaveBattleFormationC2S(proto::BATTLE_INDEX_BABLE, {{2, 6, 1}});
    formations().setCurrentAttackBattleFormationIdx(proto::BATTLE_INDEX_NORMAL_2);
  }
};

TEST_F(SessionModel, AFullStateAndLaterSyncsReachEveryModel) {
  playAsVeteran();
  EXPECT_EQ(package().getBattleCards().at(0)->getId(), 1);
  EXPECT_EQ(Scenario::Instance().getCurrentStage()->getStageId(), 1010021);

  // One sync changes several models at once. Its counts are new totals and not differences: item 5
  // goes from 3 to 1. Money is the sum of both fields, 5 + 6 = 11.
  sync("common {" + common("money: 5 point: 6") + R"(}
        item { action: Update object { id: 5 count: 1 } }
        instance { action: Update object { stage: 1010021 result: STAGE_STAR_2 } }
        changed_information { spirit { current: 94 } }
        battle { needSync: true battle { battle { id: BATTLE_INDEX_NORMAL_2 cards { card: 2 pos: 4 leader: 1 } } } })");
  EXPECT_EQ(player().getMoney(), 11);
  EXPECT_EQ(player().getSpirit(), 94);
  EXPECT_EQ(package().getPropsNumByConfigId(20801002), 1);
  EXPECT_EQ(package().getBattleCards().at(0)->getId(), 2);
  EXPECT_TRUE(Scenario::Instance().getStageById(1010021)->getIsPassed());
}

TEST_F(SessionModel, ASecondLoginRefillsThePlayerAndKeepsWhatItDoesNotCarry) {
  playAsVeteran();
  // The login lists one card and no items, and the inventory is replaced, not merged. Card 1 is
  // still not idle, because its formation is kept although this login carries no battle part.
  logIn("card { card { id: 1 config_id: 12050201 } }");

  EXPECT_EQ(package().getAllCards().size(), 1u);
  EXPECT_TRUE(package().getPropsArray().empty());
  EXPECT_TRUE(package().getIdleCards().empty());
  EXPECT_EQ(player().getVipLevel(), 0);

  // None of the following is in the second login. It has to survive because the id is the same.
  EXPECT_TRUE(player().getVipBuyRecord(2));
  EXPECT_EQ(player().getGainedLivenessValue(), 30);
  EXPECT_GT(player().getFriendLeadShip(), 0);
  EXPECT_EQ(formations().getCurrentAttackBattleFormationIdx(), proto::BATTLE_INDEX_NORMAL_2);
  EXPECT_EQ(formations().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE).size(), 1u);
}

TEST_F(SessionModel, AnotherPlayerInheritsNothing) {
  playAsVeteran();
  // Only the id differs from a plain login, and that alone must clear what the veteran left.
  logIn("id: 2002");

  EXPECT_EQ(player().getSpirit(), 100) << "the new player's daily state came before the full state";
  EXPECT_FALSE(player().getVipBuyRecord(2));
  // One sum stands for three checks; it is 0 when the festival flag, the liveness and the
  // leadership have all been cleared.
  EXPECT_EQ(player().getFestivalGiftFlag() + player().getGainedLivenessValue() + player().getFriendLeadShip(),
            0);
  EXPECT_EQ(player().getTalentBankPoints(), 0);
  EXPECT_TRUE(player().getAllGetedAwards().chepter().empty());
  EXPECT_TRUE(package().getAllCards().empty() && package().getBattleCards().empty());
  EXPECT_EQ(Scenario::Instance().getCurrentStage()->getStageId(), 1010011);
  EXPECT_FALSE(Bable::Instance().getBableInfo());
  EXPECT_EQ(formations().getCurrentAttackBattleFormationIdx(), proto::BATTLE_INDEX_NORMAL_1);
  for (const auto& [slot, entries] : formations().getAllBattleFormations())
    EXPECT_TRUE(entries.empty()) << slot;
}

TEST_F(SessionModel, ALoginAsksAgainOnlyForTheModesInUse) {
  // Counting also empties the three lists, so the bare call further down serves to throw away what
  // the test itself has sent.
  const auto queries = [&] {
    return std::tuple(takeSent<proto::PVPQueryDataC2S>().size(),
                      takeSent<proto::PVPRankMatchQueryC2S>().size(),
                      takeSent<proto::GuildQueryC2S>().size());
  };
  logIn("common { level: 1 }");
  EXPECT_EQ(queries(), std::tuple(0, 0, 0));

  gameData().getOrCreateExpedition().reqPVPQueryDataC2S();
  // The two modes count as in use once they have asked and been answered. The guild query needs no
  // such step: it is missing at level 1 and present after the default login.
  receive<proto::PVPQueryDataResultS2C>();
  PvpRankMatch::Instance().init();
  receive<proto::PVPRankMatchQueryResultS2C>();
  queries();
  logIn();
  EXPECT_EQ(queries(), std::tuple(1, 1, 1));
}

TEST_F(SessionModel, PushesBeforeTheFullStateDoWithoutTheInventory) {
  receive<proto::PlayerRefreshStoreResultS2C>("error: NO_ERROR_CODE client { common { coin: 9 } } store {}");
  receive<proto::PlayerDailyChangedInformation>("spirit { current: 12 }");
  EXPECT_EQ(player().getSpirit(), 12);

  // Without a package the common part is passed over, so the 9 coins never arrive, but the daily
  // part of the same message is still applied.
  receive<proto::InstanceRefresh>(
      "client { common { coin: 9 } changed_information { liveness { point: 5 } } }");
  EXPECT_EQ(gameData().getCurrentPackage(), nullptr);
  EXPECT_EQ(player().getCoin(), 0);
  EXPECT_EQ(player().getGainedLivenessValue(), 5);
}

TEST_F(SessionModel, TheServerSetsTheClock) {
  // The 600 added to kStartTime are seconds, the ten minutes of 13:10; the hour depends on the
  // time zone sent along.
  receive<proto::SyncTime>("time_zone: 'MST+9' receive_message_time: " + std::to_string(kStartTime + 600));
  const auto date = Clock::Instance().getCurServerTimeAsTable();
  EXPECT_EQ(std::pair(date.hour, date.min), std::pair(13, 10));
}

}  // namespace
}  // namespace client
