/*
 * Plays the campaign as a client of a host run by the test: it fights and sweeps stages, buys
 * tries, saves formations, claims a chest and shares reports. A test starts from a player preset,
 * sends requests written as protobuf text, and compares the reply and the player's state with the
 * tables or fixed numbers. Limits that depend on time are reached by moving the host's clock with
 * skip, so the steps of such tests must keep their order.
 */
#include <gmock/gmock.h>

#include "base/Date.h"
#include "protocol/campaign.pb.h"
#include "protocol/formation.pb.h"
#include "protocol/report.pb.h"
#include "standin/campaign/StageBook.h"
#include "standin/core/Lists.h"
#include "standin/core/Tables.h"
#include "standin/login/StarterGift.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using standin::Player;
using standin::Reward;
using Check = proto::FightErrorBS2CS;
using Result = proto::FightResult;
using Record = proto::InstanceData;

constexpr int kFirstStage = 1010011;
constexpr int kLastOfChapterOne = 1010071;
constexpr int kFirstElite = 2010011;
constexpr int kMondaysStage = 6000011;
constexpr int kSweepTicket = 21701001;

int stamina(const StandinClient& client) { return client.player().daily().spirit().current(); }
int64_t gold(const StandinClient& client) { return client.player().common().money(); }

const Record& recordOf(const StandinClient& client, int stage) {
  const auto* record = standin::findIn(client.player().state().instance().instance(), &Record::stage, stage);
  return record ? *record : Record::default_instance();
}

// An activity stage's id holds that of its check point.
std::string entryTo(int stage) {
  if (stage / 1000000 != 6) return fmt::format("map {{ map: {} fightType: PVE_NORMAL }}", stage);
  // For 6000011 the division above gives 6, an activity; 6000011 / 10 is 600001, and % 100 leaves
  // activity_id 1. Stage 6000051 gives 5 in the same way.
  return fmt::format("map {{ map: {} fightType: PVE_ACTIVITY }} activity_id: {}", stage, stage / 10 % 100);
}

// Asks whether a stage may be entered, without fighting. Both kinds of request get the same type
// of reply, and each call also expects it to have a target exactly when there is no error.
Check::Error check(StandinClient& client, int stage) {
  const std::string entry = entryTo(stage);
  const bool isActivity = entry.find("activity_id") != std::string::npos;
  isActivity ? client.send<proto::ActivityFightReqCheckCS2BS>(entry)
             : client.send<proto::FightReqCheckCS2BS>(entry);
  const auto reply = client.take<Check>();
  EXPECT_EQ(reply.info().fighttype(), isActivity ? proto::PVE_ACTIVITY : proto::PVE_NORMAL);
  EXPECT_EQ(reply.info().target().empty(), reply.error() != Check::NO_ERROR_CODE);
  return reply.error();
}

// The oldest cards, as many as may fight, on the first free cells: the line-up of one who gives it no
// thought.
std::string lineUp(const Player& player, int most) {
  // The smallest of three limits: what the caller allows, the cards owned, and the player's own
  // cap. The leader takes cell 9 and the next ones 4, 5, 6 and so on; with six cards the last
  // stands on 8, while a seventh would get 3 + 6 = 9, the leader's cell.
  const int count =
      std::min({most, player.state().card().card_size(), player.common().limit().max_active_card_bag_size()});
  std::string text;
  for (int index = 0; index < count; ++index) {
    text += fmt::format("card_pos {{ card: {} pos: {} leader: {} }}", player.state().card().card(index).id(),
                        index == 0 ? 9 : 3 + index, int{index == 0});
  }
  return " cards {" + text + "}";
}

Result fight(StandinClient& client, int stage, int mostCards = 6) {
  return client.ask<proto::FightReqCS2BS, Result>(entryTo(stage) + lineUp(client.player(), mostCards));
}

proto::QuickFightInstanceResultS2C sweep(StandinClient& client, int stage, int count) {
  return client.ask<proto::QuickFightInstanceC2S, proto::QuickFightInstanceResultS2C>(
      fmt::format("instance: {} count: {}", stage, count));
}

struct StandinCampaign : testing::Test {
  LogWatch log;
  StandinHost host;
};

TEST_F(StandinCampaign, EveryStarterWinsTheFirstChapterWithWhatItGives) {
  using standin::InitData;
  constexpr int kPlayersEach = 5;
  for (const InitData starter :
       {InitData::FirstStarterDrop, InitData::SecondStarterDrop, InitData::ThirdStarterDrop}) {
    for (int played = 0; played < kPlayersEach; ++played) {
      StandinClient client(host, players::newcomer().with([&](Player& player) {
        standin::StarterGift::give(player, standin::initData(starter));
      }));
      // Goes through the seven stages 1010011, 1010021 and so on to 1010071. A loss ends the test
      // at once, as it would leave the next stage closed.
      for (int stage = kFirstStage; stage <= kLastOfChapterOne; stage += 10) {
        ASSERT_EQ(fight(client, stage).result_lv(), Result::WIN_LEVEL_2)
            << "unit " << client.player().state().card().card(0).config_id() << " at " << stage;
      }
      // A preset that has merely passed chapter one is refused here with LEVEL_LIMIT in
      // AFightIsRefusedWithItsReason, so the seven wins must also have raised the player's level
      // far enough.
      EXPECT_EQ(check(client, 1020011), Check::NO_ERROR_CODE);
    }
  }
}

TEST_F(StandinCampaign, AWinPaysOnceAndOpensWhatFollows) {
  StandinClient client(host, players::fresh());
  const auto& stage = AllConfig::stage().at(kFirstStage);
  const int before = stamina(client);
  const int64_t coins = client.player().common().coin();

  const auto sync = fight(client, kFirstStage).client_sync();
  EXPECT_EQ(sync.common().level(), 2);
  EXPECT_EQ(stamina(client), before) << "a new level fills the stamina it cost";
  EXPECT_EQ(sync.common().coin(), coins + stage.stage_coin());
  EXPECT_EQ(sync.common().experience(), stage.stage_char_exp());
  EXPECT_EQ(client.player().state().card().card(0).experience(), stage.stage_card_exp());
  std::vector<std::pair<int, int>> told;
  for (const auto& change : sync.instance())
    told.emplace_back(change.object().stage(), change.object().result());
  EXPECT_THAT(told, testing::ElementsAre(std::pair(1010012, Record::STAGE_OPEN),
                                         std::pair(1010021, Record::STAGE_OPEN),
                                         std::pair(kFirstStage, Record::STAGE_STAR_2)));

  // This time no level is gained, so the stamina is not refilled and the cost shows. Even with one
  // card the fight is won: the progress below ends at 2.
  const auto again = fight(client, kFirstStage, 1).client_sync();
  EXPECT_EQ(again.common().level(), 2);
  EXPECT_EQ(again.changed_information().spirit().current(), before - stage.cost());
  EXPECT_EQ(client.player().state().card().card_size(), 2) << "the recruit joins only once";
  client.edit([](Player& player) { EXPECT_EQ(player.deeds().progress(cfg::WIN_NORMAL_STAGE), 2); });
}

TEST_F(StandinCampaign, ADefeatCostsOneStaminaAndNothingElse) {
  StandinClient client(host, players::fresh().atLevel(20).passedUpTo(kLastOfChapterOne));
  const int before = stamina(client);
  const Result result = fight(client, kFirstElite);
  EXPECT_EQ(result.result_lv(), Result::LOSE_LEVEL_2);
  EXPECT_EQ(result.client_sync().changed_information().spirit().current(), before - 1);
  EXPECT_EQ(recordOf(client, kFirstElite).count(), 3);
  EXPECT_EQ(recordOf(client, kFirstElite).result(), Record::STAGE_OPEN);
}

TEST_F(StandinCampaign, AFightIsRefusedWithItsReason) {
  const auto tired = [](Player& player) { player.daily().mutable_spirit()->set_current(5); };
  // Passing up to 1020101 does not open the hidden 1020111, but having the stars of chapter 2
  // does. The last three cases rest on the host's clock starting on a Monday.
  const std::tuple<players::Preset, int, Check::Error> cases[] = {
      {players::fresh(), 1010021, Check::STAGE_CLOSE},
      {players::fresh(), 42, Check::STAGE_CLOSE},
      {players::fresh().passedUpTo(kLastOfChapterOne), 1020011, Check::LEVEL_LIMIT},
      {players::fresh().with(tired), kFirstStage, Check::NEED_MORE_SPIRIT},
      {players::veteran().passedUpTo(1020101), 1020111, Check::STAGE_CLOSE},  // Hidden.
      {players::veteran().withAllStarsOf(2), 1020111, Check::NO_ERROR_CODE},
      {players::veteran(), 6000021, Check::STAGE_CLOSE},    // Not on Mondays.
      {players::veteran(), 6000041, Check::STAGE_CLOSE},    // Another week's.
      {players::veteran(), 6000051, Check::NO_ERROR_CODE},  // This week's.
  };
  for (const auto& [preset, stage, word] : cases) {
    SCOPED_TRACE(stage);
    StandinClient client(host, preset);
    EXPECT_EQ(check(client, stage), word);
    const int before = stamina(client);
    // A fight sent without cards. A refused entry gives the same reason as the check did, so entry
    // is judged before the line-up; where entry is granted, the missing cards give
    // INVALID_FORMATION.
    const auto unled = client.ask<proto::FightReqCS2BS, Check>(entryTo(stage));
    EXPECT_EQ(unled.error(), word == Check::NO_ERROR_CODE ? Check::INVALID_FORMATION : word);
    EXPECT_EQ(stamina(client), before);
  }
}

TEST_F(StandinCampaign, AFormationIsCheckedAndKept) {
  using Reply = proto::SaveBattleFormationResultS2C;
  // Cards 1 to 4 are generals of 14 leadership, 5 is the starter again, and 6 works in a mine.
  StandinClient client(host, players::fresh().with([](Player& player) {
    // Ids follow the order of adding. The starter already has id 1, so these become 2 to 5 and the
    // next one 6; the requests below name cards by these ids.
    for (const int unit : {12050201, 12050301, 12050101, 12050501}) player.inventory().addCard(unit);
    player.inventory().addCard(14010101).set_state(proto::Card::MINE_WORK);
  }));
  const auto save = [&](std::initializer_list<std::array<int, 3>> places, const char* slot = "NORMAL_2") {
    std::string text = fmt::format("battle {{ id: BATTLE_INDEX_{}", slot);
    for (const auto& [card, cell, leader] : places)
      text += fmt::format(" cards {{ card: {} pos: {} leader: {} }}", card, cell, leader);
    return client.ask<proto::SaveBattleFormationC2S, Reply>(text + "}");
  };
  EXPECT_EQ(save({{9, 4, 1}}).error(), Reply::CARD_NOT_FOUND);
  // Cards 1 and 5 have different ids but are the same unit, which is what counts as a repeat.
  EXPECT_EQ(save({{1, 4, 1}, {5, 5, 0}}).error(), Reply::CARD_REPEATED);
  EXPECT_EQ(save({{6, 4, 1}}).error(), Reply::CARD_IS_WORKING);
  EXPECT_EQ(save({{1, 16, 1}}).error(), Reply::INVALID_POSITION);
  EXPECT_EQ(save({{1, 4, 1}, {2, 4, 0}}).error(), Reply::INVALID_POSITION);
  EXPECT_EQ(save({{1, 4, 1}}, "BABLE").error(), Reply::INVALID_POSITION);
  EXPECT_EQ(save({{1, 4, 1}, {2, 5, 1}}).error(), Reply::NO_LEADER);
  // Four cards come to 56 leadership as well, yet the reply is about their number, so that is
  // judged first. Three cards, 42, are few enough but over the leadership limit, and two, 28, fit.
  EXPECT_EQ(save({{1, 4, 1}, {2, 5, 0}, {3, 6, 0}, {4, 7, 0}}).error(), Reply::TOO_MANY_CARDS);
  EXPECT_EQ(save({{1, 4, 1}, {2, 5, 0}, {3, 6, 0}}).error(), Reply::LEADSHIP_LIMIT);
  EXPECT_EQ(save({{1, 4, 1}, {2, 5, 0}}).error(), Reply::NO_ERROR_CODE);

  const auto unchanged = save({{1, 4, 1}, {2, 5, 0}}).client().battle();
  EXPECT_TRUE(unchanged.needsync());
  EXPECT_EQ(unchanged.battle().battle(1).cards_size(), 2);
}

TEST_F(StandinCampaign, TriesRunOutAreBoughtAndComeBackAtMidnight) {
  using Reply = proto::ReqForcibleBuyStageResult;
  StandinClient client(host, players::veteran());
  const auto buy = [&](const char* stages) {
    return client.ask<proto::ReqForcibleBuyStage, Reply>(stages).result();
  };
  // The elite stage has three tries. The fight takes one, so a sweep of three is refused whole
  // instead of being cut to two, and the sweep of two then uses up the rest.
  fight(client, kFirstElite);
  EXPECT_EQ(sweep(client, kFirstElite, 3).client_size(), 0);
  EXPECT_EQ(sweep(client, kFirstElite, 2).client_size(), 2);
  EXPECT_EQ(check(client, kFirstElite), Check::NO_FIGHT_TIMES);

  const int64_t before = gold(client);
  // Repeats within one request count against the daily limit, and one closed stage fails the whole
  // list. The balance checked below shows that neither refusal cost anything.
  EXPECT_EQ(buy("stage_id: [2010011, 2010011, 2010011]"), proto::BuyTry::daily_times_limit);
  EXPECT_EQ(buy("stage_id: [2010011, 2010051]"), proto::BuyTry::stage_closed);
  EXPECT_EQ(buy("stage_id: [2010011, 2010021]"), proto::BuyTry::success);
  EXPECT_EQ(gold(client), before - 40);
  EXPECT_EQ(check(client, kFirstElite), Check::NO_ERROR_CODE);
  // Two stages cost 40, so one costs 20 and 19 is one short.
  client.edit([](Player& player) { player.common().set_money(19); });
  EXPECT_EQ(buy("stage_id: 2010011"), proto::BuyTry::money_limit);

  host.skip(base::kDay);
  EXPECT_EQ(recordOf(client, kFirstElite).count(), 3);
  EXPECT_EQ(recordOf(client, kFirstElite).buy_count(), 0);
}

TEST_F(StandinCampaign, ActivitiesCheapenEliteStagesAndAddTries) {
  StandinClient client(host, players::veteran().passedUpTo(kFirstElite));
  host.skip(10 * base::kDay);
  // Read after the ten days have passed, so that stamina regained in them does not blur the price
  // of 5.
  const int before = stamina(client);
  sweep(client, kFirstElite, 1);
  EXPECT_EQ(stamina(client), before - 5);

  // The two skips make four days. The sweep takes a try before the last hour, so the full five
  // found afterwards come from a renewal within that hour; a plain day gives three.
  host.skip(4 * base::kDay - base::kHour);
  sweep(client, kFirstElite, 1);
  host.skip(base::kHour);
  EXPECT_EQ(recordOf(client, kFirstElite).count(), 5);
}

TEST_F(StandinCampaign, SweepsAreFreeAtFirstAndThenTakeTickets) {
  using Reply = proto::QuickFightInstanceResultS2C;
  StandinClient client(host, players::fresh().passedUpTo(kFirstStage).with([](Player& player) {
    player.treasury().grant(Reward::item(kSweepTicket));
  }));
  EXPECT_EQ(sweep(client, 1010021, 1).error(), Reply::CANNOT_ENTER);
  EXPECT_EQ(sweep(client, kFirstStage, -1).error(), Reply::CANNOT_ENTER);
  // Five free rounds and one ticket make six. Seven is refused whole, since the six asked for next
  // still go through.
  EXPECT_EQ(sweep(client, kFirstStage, 7).error(), Reply::QUICK_ITEM_LIMIT);

  const Reply reply = sweep(client, kFirstStage, 6);
  ASSERT_EQ(reply.client_size(), 6);
  // Entry 4 is the fifth round, the last free one, so its counter shows 5. Each entry holds the
  // balance after its round, so the difference is the pay of the sixth, which took the ticket.
  EXPECT_EQ(reply.client(4).changed_information().vip_daily().free_quick_stage(), 5);
  EXPECT_EQ(reply.client(5).common().coin() - reply.client(4).common().coin(),
            AllConfig::stage().at(kFirstStage).stage_coin());
  EXPECT_EQ(sweep(client, kFirstStage, 1).error(), Reply::QUICK_ITEM_LIMIT);
}

TEST_F(StandinCampaign, AnActivityStageCoolsDownUnlessATryIsBought) {
  StandinClient client(host, players::veteran());
  EXPECT_EQ(fight(client, kMondaysStage).result_lv(), Result::WIN_LEVEL_2);
  host.skip(299);
  EXPECT_EQ(check(client, kMondaysStage), Check::IS_IN_CD_TIME);
  host.skip(1);
  fight(client, kMondaysStage);
  // No time has passed since the second fight, so the cooldown would apply too, but the lack of
  // tries is what gets reported.
  EXPECT_EQ(check(client, kMondaysStage), Check::NO_FIGHT_TIMES);

  const auto bought =
      client.ask<proto::ReqForcibleBuyActivityStage, proto::ReqForcibleBuyActivityStageResult>(
          "activity_id: 1 stage_id: 6000011");
  EXPECT_EQ(bought.stage_id(), kMondaysStage);
  // The clock has not moved, so the bought try also lifts the cooldown of 300 seconds.
  EXPECT_EQ(check(client, kMondaysStage), Check::NO_ERROR_CODE);
}

TEST_F(StandinCampaign, AChestNeedsItsStarsAndOpensOnce) {
  using Reply = proto::QueryAwardResultS2C;
  StandinClient client(host, players::fresh().passedUpTo(kLastOfChapterOne).passedUpTo(2010071));
  const auto claim = [&](const char* chest) { return client.ask<proto::QueryAwardC2S, Reply>(chest); };
  EXPECT_EQ(claim("id: 12").error(), Reply::NO_AWARD) << "elite stages give no stars";
  const auto sync = claim("id: 11").client();
  EXPECT_TRUE(sync.award_record().needsync());
  EXPECT_FALSE(sync.item().empty());
  EXPECT_EQ(claim("id: 11").error(), Reply::HAS_GET_AWARD);
}

TEST_F(StandinCampaign, AFirstKillIsToldToAllAndCanBeWatchedAfterARestart) {
  using Review = proto::PVPQueryReportReviewResult;
  StandinClient first(host, players::fresh().named("先登")), second(host, players::fresh());
  const Result battle = fight(first, kFirstStage);
  const auto report = second.take<proto::ReportShareS2C>().share(0);
  EXPECT_EQ(report.other(), kFirstStage);
  EXPECT_EQ(report.attacker().name(), "先登");

  // Only one who fought in a battle may share it.
  const std::string share = fmt::format("ft: PVE_NORMAL report: {}", report.view());
  fight(second, kFirstStage);
  second.send<proto::ShareReportC2S>(share);
  // This also shows that second's own win at the stage is not announced as a first kill. takeNames
  // empties the queue, so the share taken next is the one that first sends.
  EXPECT_THAT(second.takeNames(), testing::Not(testing::Contains("ReportShareS2C")));
  first.send<proto::ShareReportC2S>(share);
  EXPECT_EQ(second.take<proto::ReportShareS2C>().player().name(), "先登");

  host.restart();
  StandinClient later(host);
  later.logIn(second.account());
  const auto review = [&](int64_t id) {
    return later.ask<proto::PVPQueryReportReview, Review>(fmt::format("review_id: {}", id));
  };
  // After the restart the report arrives at login without being asked for, and its id leads to the
  // stored battle, which must equal the one fought byte for byte.
  const int64_t id = later.take<proto::ReportShareS2C>().share(0).view();
  EXPECT_EQ(review(id).view().result().SerializeAsString(), battle.result().SerializeAsString());
  EXPECT_EQ(review(id + 1).error(), Review::NOT_FOUND_REVIEW);
}

}  // namespace
