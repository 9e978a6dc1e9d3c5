/*
 * Checks the archery lottery in two halves. ArcheryRun is tested without a model: the path of the
 * cross over the numbered cells, the length of each stop and the cell on which a prize lies.
 * ArcheryLottery is tested against configuration rows for the shown prizes, the price of a shot
 * and the chest bar. A run has to be given a path by start() before next() steps through it.
 */
#include <numeric>

#include "client/model/activity/ArcheryLottery.h"
#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

// Runs the cross to the end and gives each stop's cell and length in hundredths.
std::vector<std::pair<int, int>> stopsOf(int target) {
  ArcheryRun run;
  run.start(ArcheryRun::pathTo(target));
  std::vector<std::pair<int, int>> stops;
  // The first stop is current as soon as start() returns, so it is recorded before next() is
  // called. The limit of 500 ends the loop if a run never reports its end; the longest path tested
  // here has 128 stops.
  do {
    stops.emplace_back(run.cell(), run.stopHundredths());
  } while (run.next() && stops.size() < 500);
  return stops;
}

TEST(ArcheryRun, FourRoundsThenTheLoopUpToTheFirstVisitOfTheTarget) {
  // A round has 16 entries, so four rounds make 64 stops and the rest is the target's place in the
  // fifth: cell 7 is the sixth entry, 64 + 6 = 70. Eight full rounds give the 128.
  struct Case {
    int target;
    size_t stops;
    int last;
  };
  // Cell 8 is visited twice in a round, at its fifth and thirteenth entry; a cell off the grid has no target,
  // and the cross runs eight rounds to the end of the loop.
  for (const auto& [target, stops, last] : {Case{7, 70, 7}, Case{1, 65, 1}, Case{8, 69, 8}, Case{5, 72, 5},
                                            Case{12, 76, 12}, Case{0, 128, 5}, Case{13, 128, 5}}) {
    const auto path = ArcheryRun::pathTo(target);
    EXPECT_EQ(path.size(), stops) << target;
    EXPECT_EQ(path.back(), last) << target;
  }
}

TEST(ArcheryRun, StopsShortenToAQuickPaceAndSlowDownOverTheLastTen) {
  const auto stops = stopsOf(7);
  ASSERT_EQ(stops.size(), 70u);
  std::vector<int> lengths;
  for (const auto& [cell, length] : stops) lengths.push_back(length);
  // The first five stops shrink by ten from 50 to 10, then the pace holds at 3 through the
  // sixtieth stop. The last ten grow by five, from 8 to 53.
  EXPECT_EQ(std::vector<int>(lengths.begin(), lengths.begin() + 6),
            (std::vector<int>{50, 40, 30, 20, 10, 3}));
  for (size_t i = 6; i < 60; ++i) EXPECT_EQ(lengths[i], 3) << i;
  EXPECT_EQ(std::vector<int>(lengths.begin() + 60, lengths.end()),
            (std::vector<int>{8, 13, 18, 23, 28, 33, 38, 43, 48, 53}));
  EXPECT_EQ(stops.front().first, 1);
  EXPECT_EQ(stops.back().first, 7);
  // About six seconds in all.
  EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0), 150 + 55 * 3 + 305);

  // The end of the last stop puts the run back at rest.
  ArcheryRun run;
  run.start(ArcheryRun::pathTo(1));
  while (run.next()) {
  }
  EXPECT_FALSE(run.isRunning());
  EXPECT_EQ(run.cell(), 0);
  EXPECT_EQ(run.stopHundredths(), ArcheryRun::kRestStop);
}

TEST(ArcheryRun, TheTargetIsTheFirstCellOfTheSamePrizeAndCount) {
  // Cells are counted from 1, which leaves 0 free to mean that no cell matches.
  const std::vector<ArcheryLottery::Cell> cells{{6, 2001, 2}, {6, 2002, 1}, {5, 0, 100},
                                                {6, 2001, 3}, {6, 2003, 1}, {6, 2004, 1},
                                                {6, 2005, 1}, {6, 2006, 1}, {6, 2001, 2}};
  EXPECT_EQ(ArcheryRun::targetOf(cells, {6, 2001, {}, 2}), 1) << "cells 1 and 9 alike";
  EXPECT_EQ(ArcheryRun::targetOf(cells, {6, 2001, {}, 3}), 4);
  EXPECT_EQ(ArcheryRun::targetOf(cells, {6, 2001, {}, 5}), 0) << "another count";
  // The third cell holds the same count of 100, yet the picture of a currency does not match it.
  EXPECT_EQ(ArcheryRun::targetOf(cells, GainedItem::picture(3050049, 100)), 0)
      << "a currency has no config id";
}

class ArcheryModel : public support::ModelTest {};

TEST_F(ArcheryModel, CellsTakeTwelvePrizesInRowOrderAndTheBarStopsAtTheLastChest) {
  putRow<cfg::DropConfig>("id: 91 drop_data { array: [6, 20801002, 1] } drop_data { array: [4, 0, 500] }");
  std::string many = "id: 92";
  for (int i = 1; i <= 11; ++i) many += " drop_data { array: [6, " + std::to_string(20801000 + i) + ", 2] }";
  putRow<cfg::DropConfig>(many);
  // Row 2 goes in before row 1 on purpose: the cells must follow the row ids, not the order of
  // insertion.
  putRow<cfg::BigWheelConfig>("id: 2 first_drop: 92");
  putRow<cfg::BigWheelConfig>("id: 1 first_drop: 91 quick_money_cost: 30");
  putRow<cfg::BigWheel_AwardConfig>("id: 1 count: 10");
  putRow<cfg::BigWheel_AwardConfig>("id: 2 count: 30");
  putRow<cfg::BigWheel_AwardConfig>("id: 3 count: 60");
  logIn();

  const auto cells = ArcheryLottery::cells();
  ASSERT_EQ(cells.size(), 12u) << "the thirteenth entry is not shown";
  EXPECT_EQ(cells[0].configId, 20801002);
  EXPECT_EQ(cells[1].type, 4);
  EXPECT_EQ(cells[2].configId, 20801001);
  // Two prizes of row 1 and ten of row 2 fill the twelve cells, so the eleventh of row 2,
  // 20801011, falls off.
  EXPECT_EQ(cells[11].configId, 20801010);
  EXPECT_EQ(ArcheryLottery::shotPrice(), 30);

  // The scale is the count over that of the last chest, 30 / 60, and not the share of chests
  // reached, which would be 2 / 3.
  EXPECT_FLOAT_EQ(ArcheryLottery::barScale(30), 0.5f);
  EXPECT_FLOAT_EQ(ArcheryLottery::barScale(60), 1);
  EXPECT_FLOAT_EQ(ArcheryLottery::barScale(95), 1) << "full at the last chest and beyond";
}

}  // namespace
}  // namespace client
