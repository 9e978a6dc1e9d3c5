#include "BossJourney.h"

#include <algorithm>
#include <functional>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/view/boss/ActivityBossListItem.h"
#include "client/view/component/popup/RankListPopup.h"
#include "config/card.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "protocol/boss.pb.h"
#include "standin/boss/Bosses.h"
#include "standin/player/Player.h"

namespace client::boss_journeys {
namespace {

// The suites belong with the hall's.
using ActivityHallJourney = BossJourney;

TEST_F(ActivityHallJourney, BossTimesAndBonusesReadAsTheirScreensWriteThem) {
  game.launch();  // For the texts.
  const std::pair<int64_t, std::string> leftTimes[] = {
      {base::kDay, "24:00:00"}, {base::kDay + 1, "2" + _tr("day")}, {59, "00:00:59"}, {0, "00:00:00"}};
  for (const auto& [seconds, text] : leftTimes)
    EXPECT_EQ(ActivityBossListItem::formatLeftTime(seconds), text);
  EXPECT_EQ(ActivityBossBattleView::formatCoolDown(125), "02:05");
  EXPECT_EQ(ActivityBossBattleView::formatCoolDown(-4), "00:00");
  for (const auto& [plus, factor, percent] :
       {std::tuple{12.5, "x1.1", "12.5％"}, {50.0, "x1.5", "50％"}, {0.0, "x1.0", "0％"}}) {
    EXPECT_EQ(ActivityBossBattleView::factorText(plus), factor);
    EXPECT_EQ(ActivityBossBattleView::percentText(plus), percent);
  }
}

TEST_F(ActivityHallJourney, BossListCountsDownToTheOpeningAndJoinsTheFight) {
  arriveBeforeNoon();
  openBossTab();
  ASSERT_FALSE(list()->shown().empty());
  EXPECT_EQ(list()->shown().back()->getId(), kHuaXiong) << "the soonest opening last";
  EXPECT_FALSE(isEnabled("bossJoin1"));
  // Each row stands on the hall's own boss panel.
  const auto* row = game.find<ActivityBossListItem>();
  ASSERT_NE(row, nullptr);
  const engine::SpriteFrame panel("img/activity/bg_boss.png");
  ASSERT_TRUE(panel);
  std::function<bool(const engine::Node&)> standsOn = [&](const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->frame() == panel) return true;
    return std::ranges::any_of(node.children(),
                               [&](const engine::NodePtr& child) { return standsOn(*child); });
  };
  EXPECT_TRUE(standsOn(*row));
  bossPicture("list");

  // The row's own countdown runs out, and the server's word opens the boss.
  game.advance(65);
  game.waitUntil([] { return boss(kHuaXiong).getBossState() == BossState::FIGHTING; }, 5, "the opening");
  game.advance(1);
  EXPECT_TRUE(isEnabled("bossJoin1"));
  bossPicture("list_open");

  game.tap("bossJoin1");
  game.advance(0.5);
  ASSERT_NE(fightScreen(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::BOSS);
  EXPECT_TRUE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossRevive"));
  EXPECT_EQ(game.textOf("label_coolTime"), "00:00");
  bossPicture("fight");

  // Another player's hit flies at the boss, and its bar falls to what the server says is left.
  const double before = fightScreen()->shownShare();
  game.waitUntil([this] { return fightScreen()->isHitPlaying(); }, 30, "a rival's hit");
  game.advance(0.5);
  bossPicture("live_hit");
  game.waitUntil([this] { return !fightScreen()->isHitPlaying(); }, 5, "the hit's end");
  game.advance(1.5);
  const Boss& shown = boss(kHuaXiong);
  EXPECT_LT(fightScreen()->shownShare(), before);
  EXPECT_DOUBLE_EQ(fightScreen()->shownShare(), 100.0 * shown.getHp() / shown.getTotalHp());

  game.tap("bossRank");
  game.waitUntil([this] { return game.find<RankListPopup>() != nullptr; }, 2, "the ranking");
  game.advance(0.5);
  bossPicture("ranking");
  game.tap("closeButton");
  // The top three are the ranking's, by their names alone.
  ASSERT_FALSE(boss(kHuaXiong).getTopPlayerRank().empty());
  EXPECT_EQ(game.textOf("label_top1"), boss(kHuaXiong).getTopPlayerRank().at(0).name);

  // A bonus general's head tells what the bonus is.
  const Boss::PlusCard bonus = boss(kHuaXiong).getExtPlusCards().at(0);
  game.tap("bossPlusHead0");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(
      _tr("boss_plus_card_info_%{name}_%{str}", {{"name", AllConfig::unit().at(bonus.configId).unit_name()},
                                                 {"str", ActivityBossBattleView::percentText(bonus.plus)}})));
  bossPicture("bonus_tip");
  game.tapAt(engine::screenCenter());
  game.advance(0.3);

  game.tap("bossPlus");
  game.advance(1);
  EXPECT_FALSE(fightScreen()->isPanelOpen());
  bossPicture("fight_panel_closed");
  // The panel stays as the player left it, until the next login.
  game.tap("bossBack");
  game.advance(0.5);
  game.tap("bossJoin1");
  game.advance(0.5);
  ASSERT_NE(fightScreen(), nullptr);
  EXPECT_FALSE(fightScreen()->isPanelOpen());
  game.tap("bossPlus");
  game.advance(1);
  EXPECT_TRUE(fightScreen()->isPanelOpen());

  game.tap("bossHelp");
  game.advance(0.5);
  bossPicture("help");
  game.tapAt(engine::screenCenter());
  game.advance(0.5);

  // Back leads to the list.
  game.tap("bossBack");
  game.advance(0.5);
  EXPECT_NE(list(), nullptr);
}

// The city shows its boss icon only while a window is held; the icon opens the hall on the boss tab.
TEST_F(ActivityHallJourney, BossOpensFromTheCitysIconWhileAWindowIsHeld) {
  game.server.setTime(kNoon + base::kMinute);
  loginAs(support::players::veteran());
  game.advance(0.5);
  ASSERT_TRUE(game.shows("menu_boss")) << "the icon of a held window";
  game.picture("activity/boss_city_icon");

  game.tap("menu_boss");
  game.waitUntil([this] { return list() != nullptr; }, 2, "the boss list from the city");
  EXPECT_EQ(selectedMenu(), ActMenu::BOSS);
  game.waitUntil([this] { return game.shows("bossJoin1") && isEnabled("bossJoin1"); }, 2, "the open boss");
  game.tap("bossJoin1");
  game.advance(0.5);
  ASSERT_NE(fightScreen(), nullptr);
  EXPECT_TRUE(isEnabled("bossBattle"));
}

TEST_F(ActivityHallJourney, BossFightReturnsToItsScreenCoolsDownRevivesAndKills) {
  arriveBeforeNoon();
  game.advance(70);
  openBossTab();
  game.tap("bossJoin1");
  game.advance(0.5);

  quickFight();
  EXPECT_GT(boss(kHuaXiong).getDamageForPlayer(), 0);
  EXPECT_EQ(selectedMenu(), ActMenu::BOSS);
  EXPECT_TRUE(isEnabled("bossRevive"));
  EXPECT_FALSE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossQuickBattle"));
  EXPECT_NE(game.textOf("label_coolTime"), "00:00");
  bossPicture("cool_down");

  // A stay in the background stops the clock on screen; the return reads the end afresh.
  const int64_t end = boss(kHuaXiong).getFrozenTime();
  engine::notifications().post(engine::kEnterBackground);
  const std::string shownBefore = game.textOf("label_coolTime");
  game.advance(30);
  EXPECT_EQ(game.textOf("label_coolTime"), shownBefore);
  engine::notifications().post(kWillEnterForeground);
  game.advance(0.1);
  EXPECT_EQ(game.textOf("label_coolTime"), ActivityBossBattleView::formatCoolDown(end - game.server.now()));

  // Gold clears the cool-down: the price of the first revive.
  const int64_t gold = player().getMoney();
  game.tap("bossRevive");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("revive_will_cost_%{count}_money?", {{"count", "10"}})));
  bossPicture("revive");
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(0.5);
  EXPECT_EQ(gold - player().getMoney(), 10);
  EXPECT_EQ(boss(kHuaXiong).getSpeedUpCount(), 1);
  EXPECT_EQ(game.textOf("label_coolTime"), "00:00");
  EXPECT_TRUE(isEnabled("bossBattle"));

  // Without the gold the revive is refused, and the cool-down stays.
  quickFight();
  EXPECT_FALSE(isEnabled("bossBattle"));
  game.editPlayer([](standin::Player& player) { player.common().set_money(0); });
  game.advance(0.5);
  game.tap("bossRevive");
  game.advance(0.5);
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("money_limit_ask")) || game.showsText(_tr("not enough money")));
  bossPicture("revive_no_gold");
  EXPECT_EQ(boss(kHuaXiong).getSpeedUpCount(), 1);
  EXPECT_NE(boss(kHuaXiong).getFrozenTime(), 0);
  if (game.showsText(_tr("money_limit_ask"))) game.tapText(_tr("cancel"));
  game.advance(0.5);

  // A cool-down that runs out frees the buttons by itself.
  game.advance(static_cast<double>(standin::Bosses::kCoolDown) + 1);
  EXPECT_EQ(game.textOf("label_coolTime"), "00:00");
  EXPECT_TRUE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossRevive"));

  // The last blow.
  setHpLeftOnServer(kHuaXiong, 1);
  quickFight();
  EXPECT_EQ(boss(kHuaXiong).getHp(), 0);
  EXPECT_FALSE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossQuickBattle"));
  EXPECT_FALSE(isEnabled("bossRevive"));
  bossPicture("killed");
  EXPECT_FALSE(game.log().contains("An event names wall")) << "the boss's side has no wall to aim at";

  game.tap("bossBack");
  game.advance(1);
  EXPECT_EQ(boss(kHuaXiong).getBossState(), BossState::KILLED);
  bossPicture("list_killed");
}

// A revive asked while the cool-down runs and confirmed once it has run out is refused: the player is told
// there is nothing to clear, and pays nothing.
TEST_F(ActivityHallJourney, BossReviveConfirmedAfterTheCoolDownRanOutIsToldItIsNotNeeded) {
  arriveBeforeNoon();
  game.advance(70);
  openBossTab();
  game.tap("bossJoin1");
  game.advance(0.5);
  quickFight();
  ASSERT_TRUE(isEnabled("bossRevive"));

  const int64_t gold = player().getMoney();
  game.tap("bossRevive");
  game.advance(0.5);
  ASSERT_TRUE(game.showsText(_tr("revive_will_cost_%{count}_money?", {{"count", "10"}})));
  game.advance(static_cast<double>(standin::Bosses::kCoolDown) + 1);
  EXPECT_TRUE(isEnabled("bossBattle"));
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr("noneed_clear_again")));
  bossPicture("revive_not_needed");
  EXPECT_EQ(player().getMoney(), gold);
  EXPECT_EQ(boss(kHuaXiong).getSpeedUpCount(), 0);
  EXPECT_TRUE(isEnabled("bossBattle"));
}

// A revive whose answer comes after the spinner has given up and the player has gone back to the list
// still takes the gold once and clears the cool-down that the next visit shows.
TEST_F(ActivityHallJourney, BossReviveAnsweredAfterLeavingTheScreenStillClearsTheCoolDown) {
  arriveBeforeNoon();
  game.advance(70);
  openBossTab();
  game.tap("bossJoin1");
  game.advance(0.5);
  quickFight();
  ASSERT_TRUE(isEnabled("bossRevive"));

  const int64_t gold = player().getMoney();
  game.tap("bossRevive");
  game.advance(0.5);
  game.server.holdReplies();
  game.tapText(_tr("ok"));
  game.advance(16);
  game.tapText(_tr("ok"));  // The time-out's notice.
  game.advance(0.3);
  game.tap("bossBack");
  game.advance(0.5);
  ASSERT_EQ(fightScreen(), nullptr);
  game.server.releaseReplies();
  game.waitUntil([] { return boss(kHuaXiong).getFrozenTime() == 0; }, 3, "the late revive");
  game.advance(0.5);
  EXPECT_EQ(gold - player().getMoney(), 10);
  EXPECT_EQ(boss(kHuaXiong).getSpeedUpCount(), 1);

  game.tap("bossJoin1");
  game.advance(0.5);
  EXPECT_EQ(game.textOf("label_coolTime"), "00:00");
  EXPECT_TRUE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossRevive"));
}

TEST_F(ActivityHallJourney, BossScreenPlaysOnlyItsOwnBossesHitsAndAKilledBossOpensItsFightsAfterTheCoolDown) {
  arriveBeforeNoon();
  game.advance(70);
  openBossTab();
  game.tap("bossJoin1");
  game.advance(0.5);

  // A hit on another boss is stored, and plays nothing here.
  const double shownBefore = fightScreen()->shownShare();
  game.server.editWorld([](standin::Game& world) {
    proto::BossDamageNoticeS2C notice;
    notice.mutable_damage()->set_boss(3);
    notice.mutable_damage()->set_damage(777);
    notice.mutable_damage()->set_hp(4000);
    world.broadcast(notice);
  });
  game.advance(0.2);
  EXPECT_EQ(boss(3).getDamage(), 777);
  EXPECT_FALSE(fightScreen()->isHitPlaying());
  EXPECT_DOUBLE_EQ(fightScreen()->shownShare(), shownBefore);

  // Another player's last blow closes the boss; a cool-down that ends later frees the two fights all the
  // same, and the server says why a fight is refused. No tap reaches the fight screen of a killed boss, so
  // the hall is asked for it directly.
  setHpLeftOnServer(kHuaXiong, 0);
  game.waitUntil([] { return boss(kHuaXiong).getBossState() == BossState::CLOSE; }, 3, "the close");
  boss(kHuaXiong).setFrozenTime(game.server.now() + 3);
  hall()->enterViewByIndex(ActMenu::BOSS, true);
  game.advance(0.5);
  EXPECT_EQ(boss(kHuaXiong).getBossState(), BossState::KILLED);
  EXPECT_FALSE(isEnabled("bossRevive"));
  EXPECT_FALSE(isEnabled("bossBattle"));
  EXPECT_FALSE(isEnabled("bossQuickBattle"));
  game.advance(4);
  EXPECT_EQ(game.textOf("label_coolTime"), "00:00");
  EXPECT_TRUE(isEnabled("bossBattle"));
  EXPECT_TRUE(isEnabled("bossQuickBattle"));
  EXPECT_FALSE(isEnabled("bossRevive"));
  game.tap("bossQuickBattle");
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr("boss_is_killed")));
  EXPECT_NE(fightScreen(), nullptr);
  bossPicture("killed_after_cool_down");
}

}  // namespace
}  // namespace client::boss_journeys
