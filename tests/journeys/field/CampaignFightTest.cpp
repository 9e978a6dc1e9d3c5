/*
 * Plays fights from the placing of cards to the result, or leaves them midway, and holds what the
 * client shows against the server's record and player state. finalHitPoints folds the events of a
 * record into one closing value per card, which the first journey compares with the model once the
 * replay has run out. countNodes measures the scene tree, so that the leaving journey can tell
 * whether a battle left nodes behind. The login comes before the battle in each journey, since
 * screen() and battle() look up a view that exists only after prepareStage or enter.
 */
#include <map>

#include "PreparedBattle.h"
#include "client/framework/Net.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "standin/player/Player.h"

namespace client {
namespace {
using namespace engine;

// An entry carries its event as serialized bytes beside a type number, so the caller must name the
// message that matches the type. A failed parse fails the test but does not stop it.
template <class Event>
Event decode(const proto::NormalBattleResult::Event& entry) {
  Event event;
  EXPECT_TRUE(event.ParseFromString(entry.event_info()));
  return event;
}

// What the record says last of each card's hit points.
std::map<int, int64_t> finalHitPoints(const proto::NormalBattleResult& record) {
  // Starting from the initial values gives a card that no event touches an entry too. Later events
  // overwrite earlier ones, so the order of the record decides: for duel(2) card 2 would go 1000,
  // 975, 950 while card 1 stays at 1000.
  std::map<int, int64_t> hp;
  for (const auto& card : record.cards()) hp[card.index()] = card.init_hp();
  const auto take = [&](const auto& hits) {
    for (const auto& hit : hits) {
      // Hits on a wall are left out, as their target and final value would otherwise be entered as
      // if they were a card's.
      if (!hit.is_attack_wall()) hp[hit.target()] = hit.final_hp();
    }
  };
  for (const auto& entry : record.events()) {
    const PbEventType type{entry.type()};
    if (type == PbEventType::EventTypeAttack) {
      const auto attack = decode<proto::CardAttackEvent>(entry);
      take(attack.sub_attack());
      take(attack.skill_damage());
    } else if (type == PbEventType::EventTypeSkill) {
      take(decode<proto::CardSkillEvent>(entry).skill_damage());
    } else if (type == PbEventType::EventTypeSkillDamage) {
      const auto damage = decode<proto::CardSkillDamageEvent>(entry);
      if (damage.target_type() == 0) hp[damage.target()] = damage.final_hp();
    } else if (type == PbEventType::EventTypeChangeValue) {
      const auto change = decode<proto::CardChangeValueEvent>(entry);
      // The value is entered as the new total, not as a difference, in keeping with final_hp
      // above.
      if (change.change_type() == proto::BattleChange::ChangeTypeCurHp)
        hp[change.card_index()] = change.change_value();
    }
  }
  return hp;
}

size_t countNodes(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.children()) count += countNodes(*child);
  return count;
}

TEST_F(BattleJourney, ACampaignFightIsPlacedStartedAndWatchedToTheEnd) {
  loginAs(players::veteran());
  proto::FightResult reply;
  net().registMsgCallback<proto::FightResult>(this,
                                              [&](const proto::FightResult& result) { reply = result; });
  const int64_t coinsBefore = player().getCoin();
  game.prepareStage(1020041);
  game.advance(1);
  game.picture("battle/campaign-preview");

  const std::vector<int> cells = ownCells();
  // The drop on an occupied cell swaps the two cards, so the id read here must turn up at
  // cells[1], and still be there once the fight has begun.
  const int mover = screen().getCardViewByCardPos(cells[0])->getData()->getConfigId();
  dragCard(cells[0], cellPoint(cells[1]));
  game.tap("btnStartBattle");
  game.waitFor("btnSpeed1");
  EXPECT_EQ(screen().getCardViewByCardPos(cells[1])->getData()->getConfigId(), mover);
  game.tap("btnSpeed1");
  EXPECT_EQ(scheduler().timeScale(), 1.5);
  for (int shot = 1; shot <= 3; ++shot) {
    game.advance(1.7);
    game.picture("battle/campaign-fight-" + std::to_string(shot));
  }
  game.fightToTheEnd();

  // An event that the playback dropped or misapplied would leave a card off the record's closing
  // value.
  for (const auto& [index, hp] : finalHitPoints(reply.result())) {
    ASSERT_NE(screen().getCardByIndex(index), nullptr);
    EXPECT_EQ(battle().getCardByIndex(index)->getHp(), hp) << "card " << index;
  }
  EXPECT_EQ(reply.result_lv(), reply.WIN_LEVEL_2);

  // Leaves while the sheet is still to come, which no button offers.
  navigator().go(route::MainStage{});
  game.advance(0.1);
  EXPECT_GT(player().getCoin(), coinsBefore);
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  EXPECT_EQ(std::ssize(package().getAllCards()), game.serverPlayer().state().card().card_size());
}

TEST_F(BattleJourney, APassedStageIsSkippedToItsResult) {
  loginAs(players::veteran());
  game.prepareStage(1010051);
  game.tap("btnStartBattle");
  game.waitFor("btnSkip", 1);
  game.advance(1);
  game.picture("battle/hills");
  game.tap("btnSkip");
  game.waitFor("BattleResultAnimation", 6);
  EXPECT_EQ(scheduler().timeScale(), 1);
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
}

TEST_F(BattleJourney, AFamousEnemySpeaksAndTheReplayWaitsForTheTap) {
  constexpr int kLastOfChapter = 1010071;
  loginAs(players::fresh().atLevel(10).passedUpTo(1010061));
  Scenario::Instance().setCurrentStage(Scenario::Instance().getStageById(kLastOfChapter));
  game.prepareStage(kLastOfChapter);
  game.advance(3);
  game.picture("battle/fort");
  game.tap("btnStartBattle");
  game.waitFor("labelLine");
  // Much time passes without a tap, yet the label must still read round 1: the open line holds the
  // replay, not a timer.
  game.advance(30);
  EXPECT_EQ(game.textOf("labelSpeaker"), "张角:");
  EXPECT_EQ(game.textOf("labelRound"), _tr("Round:%{round}/%{max_round}", {{"round", 1}, {"max_round", 30}}));
  game.picture("battle/challenge");
  game.fightToTheEnd();
}

TEST_F(BattleJourney, LeavingAtAnyMomentLeavesNothingBehind) {
  loginAs(players::veteran());
  // The first call gives the baseline; later ones match it only if the battle in between took all
  // its nodes along.
  const auto leave = [this] {
    // At moments when no button is shown, as a message from elsewhere would.
    navigator().go(route::MainStage{});
    game.advance(4);
    // The ticker comes and goes by itself.
    return countNodes(runningScene()) - countNodes(runningScene().getNoticeView());
  };
  const size_t nodes = leave();

  for (const double moment : {0.0, 0.3, 0.9, 1.7, 3.1}) {
    SCOPED_TRACE(moment);
    enter(fight::RankMatch{checkOf(proto::PVP_RANK_MATCH)});
    game.advance(moment);
    EXPECT_EQ(leave(), nodes);

    enter(fight::Review{fight::keep(duel(2))});
    game.advance(moment);
    // A weak reference does not keep the view alive, so it must be empty after leaving. This
    // catches a task or callback that still owns the view, which the node count would not show.
    const base::Weak<BattleView> view = &screen();
    EXPECT_EQ(leave(), nodes);
    EXPECT_FALSE(view);
    // The time scale and the delay ratio live outside the view, so its end alone would not reset
    // them.
    EXPECT_EQ(scheduler().timeScale(), 1);
    EXPECT_EQ(settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO, 1);
  }
}

// The line-up list lets an empty saved slot become the line-up; a fight then has no card to send.
TEST_F(BattleJourney, AFightWithAnEmptyLineUpAsksForCardsAndWaits) {
  loginAs(players::veteran());
  BattleFormation::Instance().setCurrentAttackBattleFormationIdx(proto::BATTLE_INDEX_NORMAL_3);
  ASSERT_TRUE(package().getBattleCards().empty()) << "the veteran's third slot was expected empty";
  game.prepareStage(1010051);
  game.tap("btnStartBattle");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText("请先选择上阵的武将"));
  // Normal speed and a start button still in place show that no playback began and that the player
  // can try again.
  EXPECT_EQ(scheduler().timeScale(), 1);
  EXPECT_TRUE(game.shows("btnStartBattle"));
}

}  // namespace
}  // namespace client
