/*
 * Plays the guild's chapters and stages: opening a chapter, fighting its boss, losing membership
 * by a push and running out of time. The presets put the player in a guild with a chosen job, and
 * in one test with a chapter already open. The tests then read the chapter rows and compare them
 * with the client's guild model and the server's record. Rows are looked up again by chapter id
 * for nearly every check, so that a check sees the row as it is shown at that moment.
 */
#include "client/model/guild/GuildStagesRows.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guild/GuildChapterItemView.h"
#include "client/view/guild/GuildChaptersView.h"
#include "client/view/guild/GuildLogsView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "journeys/social/GuildStagesJourney.h"

namespace client {
namespace {

using Job = Trelvonic::Protocol::GuildMemberRecord;

constexpr int kFirstChapter = 101;
constexpr int kFirstStage = 7010011;

// Goes through the shown nodes, so a row that is not on the screen counts as missing and throws.
// The static cast holds because the filter has let through nodes of this type alone.
GuildChapterItemView& row(int chapterId) {
  for (auto* node : support::sight::shownNodes(
           [](const engine::Node& node) { return dynamic_cast<const GuildChapterItemView*>(&node); })) {
    auto& row = static_cast<GuildChapterItemView&>(*node);
    if (row.getChapterId() == chapterId) return row;
  }
  throw std::runtime_error("no row of chapter " + std::to_string(chapterId));
}

// The name must be that of a button inside the row, since the result of the search is
// dereferenced. Searching within the row matters because the rows share their button names.
const engine::Button& buttonOf(const GuildChapterItemView& row, const std::string& name) {
  return *row.find<engine::Button>(name);
}

// A manager opens the first chapter, enters its map and fights its first stage; the shared boss loses hit
// points, the stage's log gains the player's line, and the fight ends in the guild hall.
TEST_F(GuildStagesJourney, AManagerOpensAChapterFightsItsBossAndLandsInTheHall) {
  arrive(inGuild(Job::CHAIRMAN));
  enterStages();
  // The city's hint runs on over the list, which starts above its strip.
  const NoticeView& ticker = runningScene().getNoticeView();
  ASSERT_TRUE(ticker.isVisible());
  // The top of the table may touch the lower edge of the ticker's strip but not lie above it, or
  // the running hint would cover the first row.
  EXPECT_GE(game.node("chapterTable").worldBounds().y, ticker.position().y + ticker.stripHeight());
  picture("guild-chapters");
  GuildChapterItemView& first = row(kFirstChapter);
  EXPECT_TRUE(buttonOf(first, "btnOpen").isEnabled());
  EXPECT_FALSE(buttonOf(first, "btnEnter").isVisible());

  game.tap(buttonOf(first, "btnOpen"));
  // The tap on the button only raises a question; the chapter opens after the ok, once the answer
  // has reached the client.
  game.waitForText(_tr("make_sure_open_guild_chapter"), 2);
  game.tapText(_tr("ok"));
  game.waitUntil([] { return GuildStagesRows::isChapterOpen(kFirstChapter); }, 3, "the chapter to open");
  game.advance(1);
  picture("guild-chapter-open");
  EXPECT_EQ(serverGuild().instance().instance().chepter(), kFirstChapter);
  // The client's guild money must agree with the server's after the opening, whatever the chapter
  // cost.
  EXPECT_EQ(Guild::Instance().getSelfGuildBase()->getMoney(), serverGuild().base().base().guild_money());
  EXPECT_TRUE(buttonOf(row(kFirstChapter), "btnEnter").isEnabled());
  EXPECT_FALSE(buttonOf(row(kFirstChapter + 1), "btnOpen").isEnabled()) << "one chapter at a time";

  game.tap(buttonOf(row(kFirstChapter), "btnEnter"));
  game.waitFor("GuildStagesView", 2);
  game.advance(1);
  picture("guild-map");
  game.tapFlag(1);
  game.waitFor("ScenarioPopCheckPoint", 2);
  picture("guild-stage-popup");
  // The tap goes to the flag's position on the screen, where the popup is already open, to show
  // that the map does not answer it with another popup.
  game.tapAt(game.spotOn(game.node("flag_1")));
  game.advance(1);
  EXPECT_EQ(support::sight::shownNodes([](const engine::Node& node) {
              return node.name() == "ScenarioPopCheckPoint";
            }).size(),
            1)
      << "a second tap opens no second popup";

  game.tap("btnGoFight");
  game.waitUntil([] { return navigator().isOn(ControllerType::BATTLE_CONTROLLER); }, 5, "the battle");
  game.fightToTheEnd();
  game.readResult();
  game.advance(1);
  picture("guild-fight-result");
  game.tap("btnCloseResult");
  game.claimMainTaskAward();
  game.waitUntil([] { return navigator().isOn(ControllerType::GUILD_CONTROLLER); }, 5, "the guild hall");
  game.advance(1);
  picture("guild-after-fight");

  const auto guild = serverGuild();
  const auto& instance = guild.instance().instance();
  // Two outcomes prove the damage. If the boss fell, the guild has moved on to a later stage, and
  // the next boss may have full hit points; if it survived, its hit points are below the full
  // 10000.
  EXPECT_TRUE(instance.current_stage() > kFirstStage || instance.bosshp() < 10000) << "the boss was hurt";
  ASSERT_TRUE(Guild::Instance().getStageRecords().contains(kFirstStage));
  EXPECT_EQ(Guild::Instance().getStageRecords().at(kFirstStage).size(), 1);
  EXPECT_EQ(Guild::Instance().getGuildStageInstance()->getCurrentStageId(), instance.current_stage());

  // Back in the stages, the row shows the chapter's progress, and the map's log the fight.
  enterStages();
  const int progress = Guild::Instance().getGuildStageInstance()->getProgress();
  EXPECT_EQ(row(kFirstChapter).find<engine::Label>("labelPercent")->text(), std::to_string(progress) + "%");
  picture("guild-chapter-progress");
  game.tap(buttonOf(row(kFirstChapter), "btnEnter"));
  game.waitFor("GuildStagesView", 2);
  game.advance(1);
  picture("guild-map-progress");
  game.tap("btnGuildLog");
  game.waitFor("GuildLogsView", 2);
  picture("guild-log");
  game.tapAt(game.spotOn(game.node("flag_1")));
  game.advance(1);
  EXPECT_FALSE(game.shows("ScenarioPopCheckPoint")) << "the map beneath the log takes no tap";
  // A line counts when the text it draws contains the player's name, so the check does not depend
  // on the wording around it.
  const auto logLines = support::sight::shownNodes([](const engine::Node& node) {
    const auto* line = dynamic_cast<const RichText*>(&node);
    return line && line->drawnText().find(player().getName()) != std::string::npos;
  });
  EXPECT_EQ(logLines.size(), 1) << "the fighter's line";
  // The button is searched within the log, because the map beneath has one of the same name; the
  // next tap by name then closes the map.
  game.tap(*game.find<GuildLogsView>()->find<engine::Button>("closeBtn"));
  game.advance(0.5);
  game.tap("closeBtn");
  game.waitFor("GuildChaptersView", 2);
  game.tap("closeBtn");
  game.waitUntil([] { return navigator().isOn(ControllerType::GUILD_CONTROLLER); }, 3, "the guild hall");
}

// An ordinary member may only enter; once a push has taken the guild away, the rows are drawn as for nobody
// in a guild, and opening sends nothing.
TEST_F(GuildStagesJourney, AMemberOnlyEntersAndARemovedPlayerSendsNothing) {
  arrive(inGuild(Job::ORDINARY));
  enterStages();
  // For an ordinary member the open button is hidden, and enter is shown disabled because no
  // chapter is open yet.
  EXPECT_FALSE(buttonOf(row(kFirstChapter), "btnOpen").isVisible());
  EXPECT_FALSE(buttonOf(row(kFirstChapter), "btnEnter").isEnabled());
  picture("guild-chapters-member");

  game.server.editWorld([this](standin::Game& world) {
    // The preset appended its guild to the record, so the last guild is the player's.
    auto& guild = *world.shared<record::Guilds>().mutable_guild()->rbegin();
    Trelvonic::Protocol::GuildSyncS2C push;
    auto& removal = *push.mutable_sync()->add_member();
    removal.set_sync(Trelvonic::Protocol::GuildSync::_REMOVE_);
    removal.mutable_player()->set_player(game.serverPlayer().id());
    // The push only tells the client, so the record has to be changed as well. The range starts at
    // 0 and holds one entry, which is the player, who joined first.
    guild.mutable_member()->DeleteSubrange(0, 1);
    world.players().at(game.serverPlayer().id()).send(push);
  });
  game.waitUntil([] { return !Guild::Instance().getSelfHaveGuild(); }, 3, "the removal");
  game.advance(0.5);
  // Enter was disabled for the member a moment ago and is enabled now, which shows that the row
  // was redrawn after the removal. The right to open is still refused.
  EXPECT_TRUE(buttonOf(row(kFirstChapter), "btnEnter").isEnabled()) << "drawn as for no member record";
  EXPECT_FALSE(GuildStagesRows::mayOpen(kFirstChapter));
  picture("guild-chapters-removed");
}

// The open chapter's row counts its time down once a second, and past its close time it is a closed row
// again.
TEST_F(GuildStagesJourney, AnOpenChapterCountsDownAndThenClosesItsRow) {
  arrive(inGuild(Job::CHAIRMAN).with([](standin::Player& player) {
    auto& guilds = *player.game().shared<record::Guilds>().mutable_guild();
    auto& instance = *guilds.rbegin()->mutable_instance();
    instance.set_sync(true);
    instance.mutable_instance()->set_chepter(kFirstChapter);
    instance.mutable_instance()->set_current_stage(kFirstStage);
    instance.mutable_instance()->set_bosshp(2500);
    // The close time is set 65 seconds ahead on the server's clock, which leaves enough time to
    // reach the list and still see the countdown running.
    instance.mutable_instance()->set_close_time(player.game().clock().now() + 65);
  }));
  enterStages();
  // The row is searched on each call, so the same lambda serves before and after the row has
  // changed.
  const auto level = [] { return row(kFirstChapter).find<engine::Label>("labelLevel")->text(); };
  // Drawn anew now, so that its once-a-second steps keep time with the clock from here.
  row(kFirstChapter).updateView();
  // Read right after the redraw, so the label and the number belong to the same second. The later
  // checks all count from this value.
  const int64_t left = GuildStagesRows::secondsLeft();
  EXPECT_EQ(level(), GuildStagesRows::countdownText(left));
  // Full hit points are 10000, so 2500 left means 75% of this boss is done. It is the first of
  // five stages, and 75 / 5 gives 15.
  EXPECT_EQ(row(kFirstChapter).find<engine::Label>("labelPercent")->text(), "15%")
      << "75% of the first of five";
  game.advance(2);
  EXPECT_EQ(level(), GuildStagesRows::countdownText(left - 2));
  picture("guild-chapter-countdown");

  // Two seconds have passed already, so advancing by the full remainder ends two seconds past the
  // close time. With 60 left, for instance, 62 seconds have gone by in all.
  game.advance(static_cast<double>(left));
  EXPECT_EQ(level(), _tr("unOpen")) << "the row says its time ran out";
  EXPECT_TRUE(row(kFirstChapter).find<engine::Node>("nodeCost")->isVisible());
  EXPECT_TRUE(buttonOf(row(kFirstChapter), "btnOpen").isEnabled()) << "closed, it may be opened again";
  EXPECT_FALSE(buttonOf(row(kFirstChapter), "btnEnter").isVisible());
  EXPECT_TRUE(buttonOf(row(kFirstChapter + 1), "btnOpen").isEnabled()) << "nothing else is open either";
  picture("guild-chapter-closed");
}

}  // namespace
}  // namespace client
