/*
 * Checks what the rows of the guild's stage screen offer: whether a chapter is open, how its two
 * buttons look, whether it may be opened and what its countdown says. The row functions take a
 * chapter at most and read the rest from the Guild singleton, so a test first sets up a guild
 * through join or a server push. Close times are relative to the server clock.
 */
#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildStagesRows.h"
#include "protocol/guild.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using GuildStagesRows::Button;
using GuildStagesRows::Look;
using testing::ElementsAre;

constexpr int kChapter = 101;
constexpr int kOtherChapter = 102;
constexpr int kFirstStage = 7010011;

class GuildStagesRowsTest : public support::ModelTest {
protected:
  GuildStagesRowsTest() { logIn(); }

  static int64_t now() { return Clock::Instance().getCurServerUtcTime(); }

  // The own guild, with the player in that job, and the instance of that chapter closing in `left` seconds.
  void join(const char* job, std::optional<int> chapter = {}, int64_t left = 3600) {
    // The stage must belong to the chapter: 102 gives 7010011 + 10000, that is 7020011. Without a
    // chapter the instance names chapter 0, which stands for none open.
    const std::string instance = fmt::format(
        "instance {{ sync: true instance {{ chepter: {} current_stage: {} bosshp: 10000 close_time: {} }} }}",
        chapter.value_or(0), kFirstStage + 10000 * (chapter.value_or(kChapter) - kChapter), now() + left);
    receive<proto::GuildQueryResultS2C>(fmt::format(
        "flag: true guild {{ base {{ sync: true base {{ guild_id: 5 guild_money: 800 guild_level: 3 }} }} "
        "member {{ sync: _ADD_ player {{ player: {} job: {} }} data {{ id: {} }} }} {} }}",
        kPlayerId, job, kPlayerId, instance));
  }
  static Look look(int chapter = kChapter) { return GuildStagesRows::lookOf(chapter); }
};

TEST_F(GuildStagesRowsTest, TheRowsFollowTheOpenChapterAndTheJob) {
  // A Look without fields set is a closed row with neither button, so each case lists only what it
  // shows. With another chapter open, the vice chairman sees a disabled open button and the elite
  // member none.
  constexpr Look kOpenRow{.isOpen = true, .enter = Button::Enabled};
  struct Case {
    const char* job;
    std::optional<int> chapter;
    Look expected;
  };
  const Case cases[] = {
      {"CHAIRMAN", kChapter, kOpenRow},
      {"ORDINARY", kChapter, kOpenRow},
      {"VICE_CHAIRMAN", kOtherChapter, {.open = Button::Disabled}},
      {"ELITE", kOtherChapter, {}},
      {"CHAIRMAN", {}, {.open = Button::Enabled}},
      {"ORDINARY", {}, {.enter = Button::Disabled}},
  };
  for (const Case& each : cases) {
    join(each.job, each.chapter);
    EXPECT_EQ(look(), each.expected) << each.job << " " << each.chapter.value_or(0);
  }
}

TEST_F(GuildStagesRowsTest, AChapterPastItsCloseTimeIsNoLongerOpen) {
  // With 0 seconds left the close time equals now, and that already counts as closed. The chairman
  // may then open either chapter again.
  join("CHAIRMAN", kChapter, 0);
  EXPECT_FALSE(GuildStagesRows::isChapterOpen(kChapter));
  EXPECT_EQ(look(), (Look{.open = Button::Enabled}));
  EXPECT_EQ(look(kOtherChapter), (Look{.open = Button::Enabled}));
}

// A push that removes the player takes the guild's chapter with it; the rows are drawn as for nobody's
// record, and nothing can be opened.
TEST_F(GuildStagesRowsTest, WithoutAGuildTheRowsOfferNothingToOpen) {
  EXPECT_EQ(look(), (Look{.enter = Button::Enabled})) << "no instance, no guild";
  join("CHAIRMAN", kOtherChapter);
  receive<proto::GuildSyncS2C>(
      fmt::format("sync {{ member {{ sync: _REMOVE_ player {{ player: {} }} }} }}", kPlayerId));
  ASSERT_FALSE(Guild::Instance().getSelfHaveGuild());
  EXPECT_EQ(look(), (Look{.enter = Button::Enabled}));
  EXPECT_EQ(look(kOtherChapter), (Look{.enter = Button::Enabled}));
  // The removal announced itself with a toast, which has to go before checking that mayOpen
  // refuses silently.
  prompts.toasts.clear();
  EXPECT_FALSE(GuildStagesRows::mayOpen(kChapter));
  EXPECT_TRUE(prompts.toasts.empty());
}

TEST_F(GuildStagesRowsTest, OpeningNeedsTheMoneyAndTheLevelItCosts) {
  join("CHAIRMAN");
  EXPECT_TRUE(GuildStagesRows::mayOpen(kOtherChapter)) << "800 money and level 3, exactly as it costs";
  // Each push misses one condition by the smallest step and meets the other: 799 money at level 3,
  // then level 2 with 900. The two toasts therefore tell the reasons apart.
  receive<proto::GuildSyncS2C>(
      "sync { base { sync: true base { guild_id: 5 guild_money: 799 guild_level: 3 } } }");
  EXPECT_FALSE(GuildStagesRows::mayOpen(kOtherChapter));
  receive<proto::GuildSyncS2C>(
      "sync { base { sync: true base { guild_id: 5 guild_money: 900 guild_level: 2 } } }");
  EXPECT_FALSE(GuildStagesRows::mayOpen(kOtherChapter));
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("GUILD_MONEY_LIMIT"), _tr("GUILD_LEVEL_LIMIT")));
}

TEST_F(GuildStagesRowsTest, TheCountdownShowsDaysThenTheClockThenThatItClosed) {
  // Days are rounded up, so 90000 seconds, a day and an hour, read as 2. Exactly 86400 still shows
  // the clock, as 24:00:00. 3661 is one hour, one minute and one second, and 0 is the last value
  // before the row says it has closed.
  const std::pair<int64_t, std::string> cases[] = {
      {90000, _tr("left time") + _tr("day %{count}", {{"count", 2}})},
      {86400, _tr("left time") + "24:00:00"},
      {3661, _tr("left time") + "01:01:01"},
      {0, _tr("left time") + "00:00:00"},
      {-1, _tr("unOpen")},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(GuildStagesRows::countdownText(seconds), text) << seconds;
}

}  // namespace
}  // namespace client
