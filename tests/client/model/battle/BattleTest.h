#pragma once

#include "RecordingScreen.h"
#include "support/model/BattleRecord.h"
#include "support/model/ModelTest.h"

namespace client {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PbEventType;

// A logged-in player in front of a battle on a recording screen.
class BattleTest : public support::ModelTest {
protected:
  using Lines = std::vector<std::string>;

  static constexpr int kUnit = 12050201;

  BattleTest() {
    logIn();
    open(Battle::Kind::Normal);
  }

  void open(Battle::Kind kind) {
    if (battle) battle->destory();
    battle.emplace(kind).setBattleView(&screen);
  }

  // Card 1 leads blue from cell 5 and is of the given troop; 2 leads red from 17, beside 3. Everyone has
  // 1,000 hit points, and each wall 500.
  static support::BattleRecord skirmish(const std::string& more = {},
                                        PbTroopType troop = PbTroopType::Infantry) {
    return support::BattleRecord(fmt::format(R"(
        cards {{ index: 1 card_id: {0} init_hp: 1000 init_pos: 5 group: 0 type: {1} is_primary: true }}
        cards {{ index: 2 card_id: {0} init_hp: 1000 init_pos: 17 group: 1 type: 1 is_primary: true }}
        cards {{ index: 3 card_id: {0} init_hp: 1000 init_pos: 18 group: 1 type: 1 }}
        walls {{ group: 0 level: 1 hp: 500 }} walls {{ group: 1 level: 1 hp: 500 }} {2})",
                                             kUnit, static_cast<int>(troop), more));
  }

  // Lets whatever is running come to its end, and gives what the screen was asked since the last call.
  Lines watch() {
    advance(12);
    return std::exchange(screen.lines, {});
  }
  // The same for a whole record, without its last line: the result sheet, which must show.
  Lines play(const support::BattleRecord& fight) {
    battle->onBattleResult(fight.share());
    Lines lines = watch();
    EXPECT_THAT(lines, testing::Contains("result"));
    std::erase(lines, "result");
    return lines;
  }

  BattleCard& card(int index) { return *battle->getCards().at(index); }
  BattleWall& wall(BattleSide side) { return *battle->getWalls().at(side); }

  RecordingScreen screen;
  std::optional<Battle> battle;
};

}  // namespace client
