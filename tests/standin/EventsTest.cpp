/*
 * Checks the rewards and offers of the events, and the rankings, through a veteran's requests. The
 * tables of cases run in order on one player, so a repeated request meets what the first one left
 * behind. The last test compares the rankings before and after a restart of the same host.
 */
#include <gtest/gtest.h>

#include "protocol/activity.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/home.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;

struct StandinEvents : testing::Test {
  StandinHost host;
  StandinClient client{host, players::veteran()};
};

TEST_F(StandinEvents, PaysAMissionOnceWhenItIsDoneAndItsDayIsOpen) {
  using Reply = proto::ReqActivityMissionAwardResult;
  // The second line repeats the first to show that a paid mission stays paid. Mission 721 is asked
  // for twice: under its own type it is refused for its day, under type 1 as no mission of that
  // type.
  const std::pair<const char*, Reply::State> cases[] = {
      {"activity_type: 1 mission_id: 121", Reply::Ok},
      {"activity_type: 1 mission_id: 121", Reply::AlreadGetAward},
      {"activity_type: 1 mission_id: 111", Reply::NotDone},
      {"activity_type: 7 mission_id: 721", Reply::ActivityIsNotOpen},
      {"activity_type: 1 mission_id: 721", Reply::MissionError},
  };
  for (const auto& [request, state] : cases)
    EXPECT_EQ((client.ask<proto::ReqActivityMissionAward, Reply>(request).state()), state) << request;
}

TEST_F(StandinEvents, SellsAnOpenDaysOfferOnce) {
  using Reply = proto::ReqGetOddsAwardResult;
  // Day 1 is asked for twice, and only the first request is granted. Day 2 exists but is not open
  // yet, while 8 is no day of the offer at all.
  const std::pair<int, Reply::State> cases[] = {
      {1, Reply::Ok}, {1, Reply::AlreadGetAward}, {2, Reply::ActivityIsNotOpen}, {8, Reply::MissionError}};
  for (const auto& [day, state] : cases)
    EXPECT_EQ((client.ask<proto::ReqGetOddsAward, Reply>("activity_id: " + std::to_string(day)).state()),
              state);
}

TEST_F(StandinEvents, GivesEachDailyRewardOnce) {
  using Praise = proto::ReqGiveLikeResult;
  using Surprise = proto::QueryDrawCardRebateResultS2C;
  using Festival = proto::FestivalGiftResultS2C;
  // The clock is not moved between the rounds, so the second falls on the same day and finds the
  // three rewards taken.
  for (const bool isFirst : {true, false}) {
    EXPECT_EQ((client.ask<proto::ReqGiveLike, Praise>().result()),
              isFirst ? Praise::Success : Praise::TodayAlreadyGiveLike);
    EXPECT_EQ((client.ask<proto::QueryDrawCardRebateC2S, Surprise>("id: 3001").error()),
              isFirst ? Surprise::NO_ERROR_CODE : Surprise::NO_REBATE);
    EXPECT_EQ((client.ask<proto::FestivalGiftQueryC2S, Festival>().error()),
              isFirst ? Festival::NO_ERROR_CODE : Festival::HAS_GET_GIFT);
  }
  using Bonus = proto::ReqGetLikeAwardResult;
  EXPECT_EQ((client.ask<proto::ReqGetLikeAward, Bonus>().result()), Bonus::NotFistRank);
}

TEST_F(StandinEvents, KeepsItsRosterAcrossARestartAndHidesItsPurses) {
  // Takes the client as an argument because the one that asks after the restart is another.
  const auto rankings = [](StandinClient& asker) {
    return asker.ask<proto::RankInformationQueryC2S, proto::RankInformationS2C>();
  };
  const auto before = rankings(client);
  ASSERT_EQ(before.ranks_size(), 3);
  const auto profile = client.ask<proto::QueryPlayerShowC2S, proto::QueryPlayerShowResultS2C>(
      "pid: " + std::to_string(before.ranks(0).players(0).id()));
  // Another player's profile shows the cards placed but leaves the money field unset, rather than
  // sending it as zero.
  EXPECT_GT(profile.info(0).cards().card_pos_size(), 0);
  EXPECT_FALSE(profile.common().has_money());

  host.restart();
  StandinClient again(host);
  again.logIn(client.account());
  // Comparing the printed messages covers the order of the ranks and the fields in them at once.
  EXPECT_EQ(rankings(again).DebugString(), before.DebugString());
}

}  // namespace
