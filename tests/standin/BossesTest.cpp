/*
 * Follows a world boss through its window: closed, open at noon, worn down by the player and by
 * rivals, and closed again by time or by the killing blow. The boss's hit points live in the
 * shared record::WorldBosses, while the cool-down and the revives come back in the player's own
 * data. Most tests call openAtNoon first, then fight, and must clear the cool-down with revive
 * before they fight again. A fight leaves its full record in battle, from which wallsNamedIn
 * collects the walls that the client would be told of.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/boss.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_event.pb.h"
#include "protocol/boss.pb.h"
#include "standin/battle/sim/Chronicle.h"
#include "standin/boss/Bosses.h"
#include "standin/bosses.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Check = proto::FightErrorBS2CS;
using Revive = proto::BossFightClearTimeResultS2C;
using Query = proto::BossQueryDataResultS2C;

// The server's clock starts on a Monday at 10:00; boss 1 is held on Mondays from 12:00 to 13:00.
constexpr int64_t kNoon = StandinHost::kStartTime + 2 * base::kHour;
constexpr int kBoss = 1;

struct StandinBosses : testing::Test {
  StandinHost host;
  StandinClient client{host, players::veteran()};

  // The jump alone tells nobody; the tick makes the server see that the window has opened. Taking
  // the push here also keeps it from being mistaken for the closing one later.
  proto::BossFightStateS2C openAtNoon() {
    host.setTime(kNoon);
    host.tick(1);
    return client.take<proto::BossFightStateS2C>();
  }
  Check check(int boss = kBoss) {
    return client.ask<proto::BossFightCheckC2S, Check>(fmt::format("boss: {}", boss));
  }
  Revive revive() { return client.ask<proto::BossFightClearTimeC2S, Revive>(fmt::format("boss: {}", kBoss)); }
  // Lines up at most three cards, the first as leader at position 9 and the others at 5 and 6 (4 +
  // index). A player with fewer cards gets a shorter line.
  std::string lineUp() const {
    const auto& cards = client.player().state().card();
    std::string text;
    for (int index = 0; index < std::min(3, cards.card_size()); ++index)
      text += fmt::format("card_pos {{ card: {} pos: {} leader: {} }}", cards.card(index).id(),
                          index == 0 ? 9 : 4 + index, int{index == 0});
    return fmt::format("boss: {} cards {{ {} }}", kBoss, text);
  }
  // One request brings two messages: the general fight result, kept in battle until the next fight
  // overwrites it, and the boss's own result, which is returned. The boss must be open and the
  // player not cooling down.
  proto::BossFightResultS2C fight() {
    battle = client.ask<proto::BossFightReqC2S, proto::FightResult>(lineUp());
    EXPECT_EQ(battle.result().battle_type(), 1);
    return client.take<proto::BossFightResultS2C>();
  }
  int listed() { return client.ask<proto::BossQueryDataC2S, Query>().list_size(); }
  int64_t gold() const { return client.player().common().money(); }
  // Works on the window in the shared record, so it has to follow openAtNoon; without a window for
  // the boss the loop changes nothing and reports nothing.
  void setHpLeft(int64_t hp) {
    host.editWorld([hp](standin::Game& game) {
      for (auto& window : *game.shared<record::WorldBosses>().mutable_boss())
        if (window.id() == kBoss) window.set_hp(hp);
    });
  }

  proto::FightResult battle;
};

// Every wall that the record of the last fight lists or that one of its events aims at, strikes or shoots
// from.
std::set<int> wallsNamedIn(const proto::NormalBattleResult& record) {
  using standin::sim::EventType;
  std::set<int> walls;
  for (const auto& wall : record.walls()) walls.insert(wall.group());
  const auto hits = [&walls](const auto& list) {
    for (const proto::BattleHit& hit : list)
      if (hit.is_attack_wall()) walls.insert(hit.target());
  };
  for (const auto& entry : record.events()) {
    // The argument serves only to choose the message type: the empty event is filled from the
    // entry's bytes and returned. Bytes that do not parse fail the test without stopping it.
    const auto parse = [&entry]<class Event>(Event event) {
      EXPECT_TRUE(event.ParseFromString(entry.event_info()));
      return event;
    };
    switch (EventType{entry.type()}) {
      case EventType::Attack: hits(parse(proto::CardAttackEvent{}).sub_attack()); break;
      case EventType::Skill: {
        const auto skill = parse(proto::CardSkillEvent{});
        // A negative group means that the skill aims at no wall.
        if (skill.wall_group() >= 0) walls.insert(skill.wall_group());
        hits(skill.skill_damage());
        break;
      }
      case EventType::WallBroken: walls.insert(parse(proto::WallBrokenEvent{}).wall_group()); break;
      case EventType::WallCure: walls.insert(parse(proto::WallBeCureEvent{}).wall_group()); break;
      case EventType::WallChangeValue: walls.insert(parse(proto::WallChangeValueEvent{}).wall_group()); break;
      case EventType::WallAttack: walls.insert(parse(proto::WallAttackEvent{}).attacker()); break;
      // Other events are skipped without a word, so a new event type that names a wall needs its
      // own case, or the tests below would not notice it.
      default: break;
    }
  }
  return walls;
}

TEST_F(StandinBosses, EveryAnswerOfTheCheckNamesTheBossFight) {
  const std::tuple<const char*, int, Check::Error> cases[] = {
      {"before its window", kBoss, Check::STAGE_CLOSE},
      {"no such boss", 99, Check::STAGE_CLOSE},
      {"held on other days", 2, Check::STAGE_CLOSE},
  };
  for (const auto& [what, boss, word] : cases) {
    const Check reply = check(boss);
    EXPECT_EQ(reply.error(), word) << what;
    // A refusal must carry the fight type as well, not only an accepted check.
    EXPECT_EQ(reply.info().fighttype(), proto::PVE_BOSS) << what;
  }
  EXPECT_EQ(listed(), 0);
  EXPECT_EQ(revive().error(), Revive::NOT_ENABLE);
}

TEST_F(StandinBosses, OpensOnTimeForEveryoneAndListsOnlyTheOpenBoss) {
  const auto opened = openAtNoon();
  EXPECT_EQ(std::tuple(opened.boss(), opened.state()), std::tuple(kBoss, opened.BOSS_OPEN));
  EXPECT_EQ(opened.card_size(), 3);

  const Query query = client.ask<proto::BossQueryDataC2S, Query>();
  ASSERT_EQ(query.list_size(), 1);
  EXPECT_EQ(query.list(0).boss(), kBoss);
  // The share is counted in ten-thousandths, so 10000 is a boss at full strength.
  EXPECT_EQ(query.list(0).hpper(), 10000);
  EXPECT_EQ(query.list(0).card_size(), 3);

  host.setTime(kNoon + base::kHour);
  host.tick(1);
  EXPECT_EQ(client.take<proto::BossFightStateS2C>().state(), proto::BossFightStateS2C::BOSS_CLOSE);
  EXPECT_EQ(listed(), 0);
}

TEST_F(StandinBosses, AFightCoolsThePlayerDownAndGoldClearsIt) {
  openAtNoon();
  EXPECT_EQ(revive().error(), Revive::NOT_NEED_CLEAR);
  const Check accepted = check();
  ASSERT_EQ(accepted.error(), Check::NO_ERROR_CODE);
  EXPECT_EQ(accepted.info().target_size(), 1);

  const auto result = fight();
  EXPECT_GT(result.damage().damage(), 0);
  EXPECT_LT(result.damage().hp(), 10000);
  // The cool-down is stored as the moment it ends, not as a length; 0 stands for none.
  EXPECT_EQ(result.data().cd(), host.now() + standin::Bosses::kCoolDown);
  EXPECT_EQ(result.data().damage(), result.damage().damage());
  EXPECT_EQ(check().error(), Check::IS_IN_CD_TIME);

  const int64_t before = gold();
  for (const int relive : {1, 2}) {
    // The first round clears the cool-down of the fight above. The second needs a new fight, since
    // a revive without a cool-down is refused.
    if (relive == 2) fight();
    const Revive revived = revive();
    ASSERT_EQ(revived.error(), Revive::NO_ERROR_CODE);
    EXPECT_EQ(revived.data().relive(), relive);
    EXPECT_EQ(revived.data().cd(), 0);
    EXPECT_TRUE(revived.has_client());
  }
  // Both revives together cost 20, so each cost 10 and the price did not rise with the second.
  EXPECT_EQ(before - gold(), 20) << "two revives at the first price";
  EXPECT_EQ(check().error(), Check::NO_ERROR_CODE);

  const auto rank = client.ask<proto::BossQueryRankC2S, proto::BossQueryRankResultS2C>("boss: 1");
  ASSERT_GE(rank.rank().rank_size(), 1);
  EXPECT_EQ(rank.rank().rank(0).id(), client.player().id());
}

TEST_F(StandinBosses, PoorPlayersCannotRevive) {
  openAtNoon();
  fight();
  client.edit([](standin::Player& player) { player.common().set_money(0); });
  EXPECT_EQ(revive().error(), Revive::NEED_MORE_MONEY);
  EXPECT_EQ(check().error(), Check::IS_IN_CD_TIME);
}

TEST_F(StandinBosses, RivalsWearTheBossDownButLeaveTheKillToThePlayers) {
  openAtNoon();
  // Starting from a tenth of the total brings the rivals' lower bound within reach of the 40
  // pauses ticked below.
  setHpLeft(standin::Bosses::totalHpOf(*schema::AllConfig::bossinitdata().find(kBoss)) / 10);
  int notices = 0, lastShare = 10000;
  for (int second = 0; second < 40 * standin::Bosses::kRivalPause; ++second) {
    host.tick(1);
    // More than one notice may be waiting after a tick. The loop takes them until take throws, so
    // lastShare ends as the newest share.
    while (true) {
      try {
        lastShare = client.take<proto::BossDamageNoticeS2C>().damage().hp();
        ++notices;
      } catch (const std::runtime_error&) {
        break;
      }
    }
  }
  EXPECT_GT(notices, 1);
  EXPECT_EQ(lastShare, standin::Bosses::kRivalsLeave);
  const auto rank = client.ask<proto::BossQueryRankC2S, proto::BossQueryRankResultS2C>("boss: 1");
  ASSERT_GE(rank.rank().rank_size(), 1);
  // Rivals carry negative ids, which sets them apart from players; the client has not fought here.
  EXPECT_LT(rank.rank().rank(0).id(), 0) << "a rival";
}

// The boss's side has no wall on the client's field: a fight, lost or won, names only the player's.
TEST_F(StandinBosses, AFightNamesNoWallOfTheBoss) {
  openAtNoon();
  fight();
  EXPECT_THAT(wallsNamedIn(battle.result()), testing::Not(testing::Contains(1)))
      << "a fight the boss outlives";
  // Clears the cool-down, without which the second fight would not be accepted.
  revive();
  setHpLeft(1);
  fight();
  EXPECT_EQ(battle.result_lv(), proto::FightResult::WIN_LEVEL_2);
  EXPECT_THAT(wallsNamedIn(battle.result()), testing::Not(testing::Contains(1))) << "the killing fight";
}

TEST_F(StandinBosses, TheKillingBlowEndsTheBossForTheDay) {
  openAtNoon();
  setHpLeft(1);
  const auto result = fight();
  EXPECT_EQ(result.damage().hp(), 0);
  // The killing fight starts no cool-down, so the check below answers that the boss is dead and
  // not that the player has to wait.
  EXPECT_EQ(result.data().cd(), 0);
  EXPECT_EQ(check().error(), Check::BOSS_IS_DEAD);
  EXPECT_EQ(listed(), 0);
  // The list is empty at once, but the closing push comes with the next tick, long before the
  // window would end at 13:00.
  host.tick(1);
  EXPECT_EQ(client.take<proto::BossFightStateS2C>().state(), proto::BossFightStateS2C::BOSS_CLOSE);
}

}  // namespace
