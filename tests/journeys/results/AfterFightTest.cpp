#include "client/model/battle/BattleReportShare.h"
#include "client/model/chat/Chat.h"
#include "client/model/player/Player.h"
#include "client/view/battle/result/BattleDamageCountView.h"
#include "client/view/component/popup/ChatPopup.h"
#include "journeys/field/PreparedBattle.h"
#include "standin/battle/Reviews.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"

namespace client {
namespace {

// The defeat test relies on a fresh player of level 20 losing here; if balance changes let that
// player win, its hints and retry button would not be reached.
constexpr int kHopelessStage = 2010011;

// Records the channel instead of opening a chat. The test never hands it over, so constructing it
// before the chat is asked for is what puts it in place.
struct FakeChat : ChatPopup {
  void open(ChatChannel channel) override { opened = channel; }
  std::optional<ChatChannel> opened;
};

TEST_F(BattleJourney, AWinPaysWhatTheServerGaveAndOpensItsStatistics) {
  loginAs(players::veteran());
  const int64_t coin = player().getCoin();
  game.prepareStage(1020041);
  game.fightToTheEnd();
  game.waitFor("BattleResultAnimation");
  game.advance(1.3);
  game.picture("battle/win");
  game.readResult();
  game.advance(2);
  game.picture("battle/win-sheet");
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  // The label shows the gain, not the total: with 1000 coins before and 1250 after, it must read
  // 250.
  EXPECT_EQ(game.textOf("lableCoin"), std::to_string(player().getCoin() - coin));

  game.tap("btnDetail");
  game.advance(2.5);
  game.picture("battle/statistics");
  // Statistics opened from a fight just fought offer no replay, unlike those of the shared report
  // below.
  EXPECT_FALSE(game.shows("btnReplay"));
  game.tap("btnClose");
  game.tap("btnCloseResult");
}

TEST_F(BattleJourney, ADefeatOffersHintsAndAnotherTry) {
  game.window = {640, 1136};
  loginAs(players::fresh().atLevel(20).passedUpTo(kHopelessStage));
  game.prepareStage(kHopelessStage);
  game.fightToTheEnd();
  game.waitFor("BattleResultAnimation");
  game.advance(1.3);
  game.picture("battle/defeat");
  game.readResult();
  game.picture("battle/defeat-sheet");
  EXPECT_TRUE(game.shows("btnSkillUp"));
  EXPECT_EQ(player().getSpirit(), game.serverPlayer().daily().spirit().current());

  // The retry leads back to the preview of the same stage, so the second fight needs no new
  // prepareStage.
  game.tap("btnRetry");
  game.waitFor("btnStartBattle");
  EXPECT_FALSE(game.shows("BattleResultView"));
  game.fightToTheEnd();
  game.leaveResult();
}

TEST_F(BattleJourney, ASharedReportIsReviewedReplayedAndLeftForTheChat) {
  loginAs(players::veteran());
  proto::NormalBattleResult record = duel(2);
  // The two sides get very different totals, 2500 against 3, so swapped columns or an overshooting
  // counter would show at once.
  record.mutable_cards(0)->set_damage_out(2500);
  record.mutable_cards(1)->set_damage_out(3);
  record.mutable_cards(1)->set_damage_bear(2500);
  proto::SharedReport report;
  report.set_ft(proto::PVP_RANK_MATCH);
  *report.mutable_attacker() = *report.mutable_defender() = game.serverPlayer().relationRecord();
  int64_t id = 0;
  // The id is filled in by reference while editWorld runs, and everything below needs it.
  game.server.editWorld(
      [&](standin::Game& world) { id = world.feature<standin::Reviews>().keep(report, record); });

  BattleReportShare& share = BattleReportShare::Instance();
  share.reqShareBattleReportShare(id, report.ft());
  game.advance(0.5);
  const auto& lines = Chat::Instance().getMessagesByChannel(ChatChannel::World);
  EXPECT_FALSE(lines.empty());
  // This mark makes leaving the review lead to the chat; it is used up by doing so, as the last
  // line checks.
  share.setIsFromChat(true);
  share.reqBattleReview(id, report.ft());
  game.waitFor("btnReplay");
  // Watches the number for 60 steps of 0.02 seconds, 1.2 seconds in all, because a counter running
  // up to 3 could pass it for a frame and still end correctly.
  for (int frame = 0; frame < 60; ++frame) {
    game.advance(0.02);
    ASSERT_LE(std::stoi(game.textOf("enemyDamage")), 3);
  }
  game.picture("battle/review-statistics");
  EXPECT_EQ(game.textOf("ownDamage"), "2500");
  game.tap("btnDamageBear");
  game.advance(1);
  EXPECT_EQ(game.textOf("ownDamage") + "/" + game.textOf("enemyDamage"), "0/2500");

  game.tap("btnReplay");
  EXPECT_FALSE(game.find<BattleDamageCountView>());
  game.waitFor("btnLeaveReview");
  FakeChat chat;
  game.tap("btnLeaveReview");
  EXPECT_EQ(chat.opened, ChatChannel::World);
  EXPECT_FALSE(share.getIsFromChat());
}

TEST_F(BattleJourney, TheDevelopersScreenPlaysSkillsAndAttacks) {
  loginAs(players::fresh());
  // The developers' screen has no button that leads to it.
  navigator().go(route::Battle{fight::TestView{}});
  for (const char* button : {"nextSkillHandler", "skillHandler", "attackHandler"}) {
    game.advance(2);
    game.tap(button);
  }
  game.advance(2);
}

}  // namespace
}  // namespace client
