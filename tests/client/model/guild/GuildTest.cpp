/*
 * Drives the Guild singleton through the server's queries, pushes and replies, and checks its
 * records, its toasts and the order in which screens are told. The fixture is itself the guild's
 * view, so redraws and finished requests land in one event list. Most tests start from a joined
 * guild 5 with two members, an open instance and one stage log. The rest covers the rules for
 * sorting, rights, flags, text width and searching, which work on plain values or on the records
 * built here.
 */
#include "client/common/ColourText.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/guild/GuildRules.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/scenario/StageCheckPoint.h"
#include "config/guild.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/guild.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using GuildConfig::Action;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kChapter = 101;
constexpr std::array kStages = {7010011, 7010021, 7010031, 7010041, 7010051};

// One member change as message text. The id goes into both the `player` and the `data` part, and
// the trailing space lets several changes be joined into one push.
std::string member(const char* kind, int64_t id, const char* job = "ORDINARY", int point = 0) {
  return fmt::format(
      "member {{ sync: {0} player {{ player: {1} job: {2} point: {3} }} data {{ id: {1} }} }} ", kind, id,
      job, point);
}

// `bossHp` is what the boss of the current stage has left, with 10000 as full health. The progress
// test derives its percentages from it.
std::string instance(int stage, int bossHp, int chapter = kChapter) {
  return fmt::format("instance {{ sync: true instance {{ chepter: {} current_stage: {} bosshp: {} }} }} ",
                     chapter, stage, bossHp);
}

std::vector<int64_t> idsOf(const auto& records) {
  std::vector<int64_t> ids;
  for (const auto& record : records) ids.push_back(record->getId());
  return ids;
}

class GuildModel : public support::ModelTest, public GuildListener {
protected:
  // The order keeps the tests' counts clean. The login sends a guild query, which is taken away
  // here so that a later count sees new ones alone, and the view is set after joining so that the
  // join itself records no event.
  GuildModel() {
    logIn();
    join();
    takeSent<proto::GuildQueryC2S>();
    guild().setGuildView(this);
  }

  static Guild& guild() { return Guild::Instance(); }
  // A redraw of the whole screen is noted as "view", a switch to a tab with its number.
  void updateView(std::optional<int> tab) override {
    events.push_back(tab ? fmt::format("tab {}", *tab) : "view");
  }
  // Pairs the callback with the fixture as its owner. The owner decides whether the callback may
  // still run when the reply comes.
  Guild::Done done() {
    return {this, [this] { events.push_back("done"); }};
  }
  // Guild 4 is listed and applied to, while guild 5 is the player's own. The members are the
  // player, in the given job, and player 7. The instance stands at the first stage with an unhurt
  // boss.
  void join(const char* job = "ORDINARY") {
    receive<proto::GuildQueryResultS2C>(
        "flag: true guildlist { guild_id: 4 } apply_guild: 4 guild { base { sync: true base { guild_id: 5 } "
        "} " +
        member("_ADD_", kPlayerId, job) + member("_ADD_", 7) + instance(kStages[0], 10000) +
        "record { stage: 7010011 record { name: 'a' } } }");
  }
  void push(const std::string& sync) { receive<proto::GuildSyncS2C>("sync {" + sync + "}"); }
  // True while a single trace of the own guild is left, so expecting false checks the flag, the
  // base, the instance and the stage logs at once.
  static bool knowsOwnGuild() {
    return guild().getSelfHaveGuild() || guild().getSelfGuildBase() || guild().getGuildStageInstance() ||
           !guild().getStageRecords().empty();
  }

  std::vector<std::string> events;
};

TEST_F(GuildModel, AQueryRebuildsEverything) {
  // Member 8 comes by push and is absent from the query, so its disappearance shows that the query
  // replaces the members instead of merging them. The own guild joins the list although the
  // message lists just guild 4.
  push(member("_ADD_", 8));
  join();
  EXPECT_THAT(idsOf(guild().getGuildList()), ElementsAre(4, 5));
  EXPECT_THAT(idsOf(guild().getSelfGuildBase()->getMembers()), ElementsAre(kPlayerId, 7));
  EXPECT_THAT(guild().getAppliedGuildsList(), ElementsAre(4));

  // The flag decides: with `false` the guild in the same message is ignored. The model still
  // counts as initialised, since the server has answered.
  receive<proto::GuildQueryResultS2C>("flag: false guild { base { sync: true base { guild_id: 5 } } }");
  EXPECT_FALSE(knowsOwnGuild());
  EXPECT_THAT(guild().getGuildList(), IsEmpty());
  EXPECT_TRUE(guild().getHasInited());
}

TEST_F(GuildModel, ALogoutForgetsTheGuild) {
  guild().setTempFlagId(12141);
  gameData().forgetSession();
  EXPECT_FALSE(knowsOwnGuild());
  EXPECT_FALSE(guild().getHasInited());
  EXPECT_EQ(guild().getTempFlagId(), 0);
}

TEST_F(GuildModel, PushesChangeTheListTheApplicantsAndTheMembers) {
  // Dismissing the unknown guild 9 does nothing, and guild 5, already listed, is updated in place
  // instead of being added twice.
  receive<proto::GuildListS2C>(
      "dismiss { guild_id: 4 } dismiss { guild_id: 9 } new_guild { guild_id: 6 } new_guild { guild_id: 5 "
      "guild_exp: 3 }");
  EXPECT_THAT(idsOf(guild().getGuildList()), ElementsAre(5, 6));
  EXPECT_THAT(events, IsEmpty());

  // The base is marked `sync: false`, so its experience of 9 is not taken and stays 3. Updates for
  // applicant 22 and member 8, who are not in the lists, add nobody, and neither does the removal
  // of 9 matter. All these changes together cause one redraw.
  push(R"(base { sync: false base { guild_id: 5 guild_exp: 9 } }
          apply { sync: _ADD_ data { id: 20 } } apply { sync: _ADD_ data { id: 21 } }
          apply { sync: _REMOVE_ data { id: 20 } } apply { sync: _UPDATE_ data { id: 21 level: 44 } }
          apply { sync: _UPDATE_ data { id: 22 } })" +
       member("_UPDATE_", 7, "VICE_CHAIRMAN") + member("_UPDATE_", 8) + member("_REMOVE_", 9));
  const auto own = guild().getSelfGuildBase();
  EXPECT_EQ(own->getExp(), 3);
  ASSERT_THAT(idsOf(own->getApplyMembers()), ElementsAre(21));
  EXPECT_EQ(own->getApplyMemberById(21)->getLevel(), 44);
  EXPECT_EQ(own->getMembers().size(), 2);
  EXPECT_TRUE(Guild::getIsManagerByMember(own->getMemberById(7).get()));
  EXPECT_THAT(events, ElementsAre("view"));
}

TEST_F(GuildModel, ThePlayersRemovalIsAnnouncedUnlessItWasAskedFor) {
  // After the player's own removal the push goes on with other members. Those entries must cope
  // with a guild that has just gone.
  const auto removal = member("_REMOVE_", kPlayerId) + member("_ADD_", 8) + member("_REMOVE_", 7);
  // The player asked to leave, so no toast is needed. The caller's `done` runs before the redraw,
  // and one fresh query is sent.
  guild().reqGuildQuitC2S(done());
  receive<proto::GuildQuitResultS2C>("error: NO_ERROR_CODE sync {" + removal + "}");
  EXPECT_THAT(events, ElementsAre("done", "view"));
  EXPECT_THAT(prompts.toasts, IsEmpty());
  EXPECT_EQ(takeSent<proto::GuildQueryC2S>().size(), 1);
  EXPECT_FALSE(knowsOwnGuild());

  join();
  push(removal);
  join("CHAIRMAN");
  // A chairman's request is refused, and the refusal must also forget that leaving was asked for.
  // Otherwise the removal pushed next would pass in silence. It reads as a deleted guild for the
  // chairman, where the ordinary member before was told of leaving.
  guild().reqGuildQuitC2S();
  receive<proto::GuildQuitResultS2C>("error: GUILD_CHAIRMAN_CANNOT_QUIT");
  push(removal);
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("leave_guild_success"), _tr("GUILD_CHAIRMAN_CANNOT_QUIT"),
                                          _tr("guild_has_been_deleted")));
  EXPECT_FALSE(knowsOwnGuild());
}

TEST_F(GuildModel, GrantedRequestsTellTheirScreensInOrder) {
  const auto expectOutcome = [&](std::vector<std::string> order, const char* toast) {
    // Taking the events and toasts out leaves both empty for the next request, so each step is
    // judged by its own outcome.
    EXPECT_EQ(std::exchange(events, {}), order) << toast;
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr(toast)));
    EXPECT_FALSE(prompts.isLoading) << toast;
  };
  guild().reqGuildCreateC2S("桃园", 0, " ");
  receive<proto::GuildCreateResultS2C>("error: NO_ERROR_CODE client { common {" + common("money: 500") +
                                       "} }");
  expectOutcome({"tab 0"}, "guild_create_success");
  EXPECT_EQ(player().getMoney(), 500);

  guild().reqGuildCreateApplyC2S(6, done());
  receive<proto::GuildCreateApplyResultS2C>("error: NO_ERROR_CODE");
  expectOutcome({"done"}, "apply_has_passed");
  EXPECT_THAT(guild().getAppliedGuildsList(), ElementsAre(4, 6));

  guild().reqGuildChangeBaseC2S("hi", 12141, 40, done());
  EXPECT_EQ(takeSent<proto::GuildChangeBaseC2S>().at(0).ShortDebugString(),
            R"(guild_notice: "hi" guild_flag: 12141 apply_level: 40)");
  receive<proto::GuildChangeBaseResultS2C>("error: NO_ERROR_CODE");
  // Here the redraw comes before the callback; the other requests with a callback in this test run
  // it first.
  expectOutcome({"view", "done"}, "save_success");

  for (const auto& [verdict, toast] : {std::pair(0, "reject_pass"), {1, "accept_pass"}}) {
    // The argument is the verdict on applicant 20: 0 rejects and 1 accepts. The reply does not
    // repeat it, so the toast depends on what the request remembered.
    guild().reqGuildChangeMemberC2S(20, Action::Apply, verdict, done());
    receive<proto::GuildChangeMemberResultS2C>("error: NO_ERROR_CODE");
    expectOutcome({"done", "view"}, toast);
  }
  guild().reqGuildChangeMemberC2S(7, Action::Change, 1);
  EXPECT_EQ(takeSent<proto::GuildChangeMemberC2S>().back().ShortDebugString(),
            "player: 7 action: _CHANGE_ args: 1");
  receive<proto::GuildChangeMemberResultS2C>("error: NO_ERROR_CODE");
  // A changed job leaves no toast. If it did, the donation's check below would find two.
  events.clear();

  guild().reqGuildDonateC2S(1, done());
  receive<proto::GuildDonateResultS2C>("error: NO_ERROR_CODE");
  expectOutcome({"done", "view"}, "donate_success");
}

TEST_F(GuildModel, ARefusalAppliesNothingAndDropsItsRequest) {
  guild().reqGuildOpenInstanceC2S(kChapter, done());
  // Without an `error` field the reply counts as a refusal, so its sync is not applied. Had it
  // been, the last stage with a beaten boss would give a progress of 100.
  receive<proto::GuildOpenInstanceResultS2C>("sync {" + instance(kStages[4], 0) + "}");
  EXPECT_EQ(guild().getGuildStageInstance()->getProgress(), 0);
  receive<proto::GuildOpenInstanceResultS2C>("error: NO_ERROR_CODE");
  guild().reqGuildCreateApplyC2S(6, done());
  receive<proto::GuildCreateApplyResultS2C>("error: CONDITION_NOT_MATCH");
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("system error"), "退会24小时内无法进行申请操作"));
  EXPECT_THAT(events, ElementsAre("view")) << "the late grant redraws, but runs no refused request's done";
  EXPECT_FALSE(prompts.isLoading);

  // Every refusal word from this one on needs a text in the localisation, because the word itself
  // is the key of the toast.
  for (int word = proto::GuildResult::CONDITION_NOT_MATCH; word <= proto::GuildResult::Error_MAX; ++word)
    EXPECT_TRUE(Localization::Instance().find(proto::GuildResult::Error_Name(word))) << word;
}

TEST_F(GuildModel, AReplyIsAppliedAfterItsPopupHasGone) {
  {
    // The popup is gone at the end of this block, before the reply. Its callback must not run, yet
    // the donation time in the reply still has to reach the member.
    base::Owner popup;
    guild().reqGuildDonateC2S(2, {&popup, [] { FAIL(); }});
  }
  receive<proto::GuildDonateResultS2C>(fmt::format(
      "error: NO_ERROR_CODE sync {{ member {{ sync: _UPDATE_ player {{ player: {} donate_time: {} }} }} }}",
      kPlayerId, kStartTime));
  EXPECT_FALSE(guild().getSelfMember()->canDonate());
  // The donation was made at the start time, so this puts the clock just past twelve hours, when
  // the next one is allowed.
  deviceTime.advance(12 * base::kHour + 1);
  EXPECT_TRUE(guild().getSelfMember()->canDonate());
}

TEST_F(GuildModel, TheInstanceMarksTheChaptersStages) {
  // The current stage is the open one, in the stage and in its check point alike. Returns the
  // chapter's overall progress together with that of the five stages.
  const auto progress = [] {
    std::vector<int> values;
    for (const int id : kStages) {
      const auto stage = Scenario::Instance().getStageById(id);
      EXPECT_EQ(stage->getIsOpen(), id == guild().getGuildStageInstance()->getCurrentStageId());
      EXPECT_EQ(stage->getCheckPoint()->getState() == StageConfig::CheckPointStateOpen, stage->getIsOpen());
      values.push_back(stage->getProgress());
    }
    return std::pair(guild().getGuildStageInstance()->getProgress(), values);
  };
  push(instance(kStages[4], 0));
  EXPECT_EQ(progress(), std::pair(100, std::vector(5, 10000)));
  // Stages before the current one are complete and later ones untouched. The third has lost 10000
  // - 2500 = 7500, so the chapter stands at 27500 of 50000, or 55 percent.
  push(instance(kStages[2], 2500));
  EXPECT_EQ(progress(), std::pair(55, std::vector{10000, 10000, 7500, 0, 0}));

  logIn();
  // After another login the instance has to point to the chapter that Scenario holds now.
  EXPECT_EQ(guild().getGuildStageInstance()->getChapter(), Scenario::Instance().getChapterById(kChapter));
  // No chapter, an unknown chapter and an unknown stage all leave the instance without a chapter
  // and at progress 0. The two unknown ids are also logged, and those errors are taken below.
  for (const auto& record : {instance(0, 0, 0), instance(kStages[0], 0, 999), instance(5, 0)}) {
    push(record);
    EXPECT_EQ(guild().getGuildStageInstance()->getChapter(), nullptr);
    EXPECT_EQ(guild().getGuildStageInstance()->getProgress(), 0);
  }
  EXPECT_TRUE(log.takeError("invaild chapter id:999"));
  EXPECT_TRUE(log.takeError("invaild stage id:5"));
}

TEST_F(GuildModel, AStageLogIsReplacedNewestFirstWithNamesAsTyped) {
  // The name contains a comma and both braces, characters that could be mistaken for markup in the
  // coloured line. The damage exceeds 32 bits. The two new lines replace the one from the join,
  // and the later of them comes first.
  push(fmt::format(
      R"(record {{ stage: 7010011 record {{ name: "x" }} record {{ name: "a,1}}{{b" damage: 12345678901 time: {} }} }}
                      record {{ stage: 5 record {{ name: "c" }} }})",
      kStartTime - 120));
  const auto& lines = guild().getStageRecords().at(kStages[0]);
  ASSERT_EQ(lines.size(), 2);
  std::string shown;
  for (const auto& segment : parseColourText(lines[0])) shown += segment.text;
  EXPECT_EQ(shown, "a,1}{b挑战三江口，造成12345678901点伤害 2分钟前");
  // Stage 5 does not exist in the config; its log is kept under its id but holds no lines.
  EXPECT_THAT(guild().getStageRecords().at(5), IsEmpty());
}

TEST_F(GuildModel, OnlyAnAcceptedGuildCheckStartsTheBattle) {
  guild().reqGuildFightCheckC2S();
  receive<proto::FightErrorBS2CS>("error: STAGE_CLOSE info { fightType: PVE_GUILD }");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("STAGE_CLOSE")));
  // This accepted check belongs to another kind of fight, so the guild must leave it alone and
  // open no battle.
  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVP_REAL_TIME }");
  EXPECT_THAT(navigator.routes, IsEmpty());

  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVE_GUILD }");
  EXPECT_EQ(prompts.overlayClosings, 1);
  EXPECT_TRUE(std::holds_alternative<fight::GuildStage>(navigator.take<route::Battle>().value().start));
}

TEST(GuildWidthModel, WideCharactersCountTwoAndCapitalsALittleMoreThanOne) {
  // Seven wide characters fill 14, and one more letter is too much. Eighty capitals fit into 96,
  // which allows each at most 1.2: eleven then take 13.2 and fit into 14, while twelve would take
  // 14.4.
  const std::tuple<std::string, int, bool> cases[] = {
      {"", 0, true},
      {"一二三四五六七", 14, true},
      {"一二三四五六七a", 14, false},
      {std::string(11, 'A'), 14, true},
      {std::string(12, 'Z'), 14, false},
      {std::string(80, 'A'), 96, true},
      {"éa", 2, true},
      {"aé", 3, true},
  };
  for (const auto& [text, limit, fits] : cases) EXPECT_EQ(Guild::isRightLength(text, limit), fits) << text;
}

TEST_F(GuildModel, AFlagPartWithoutARowIsTheFirstOfItsType) {
  // The last two digits are one part, the two before them another, and what remains in front is
  // the first. 39947 splits into 3, 99 and 47; 99 has no row, so 21 takes its place. In 7032200
  // only the 22 is found.
  const std::pair<int, GuildFlag> cases[] = {{0, {1, 21, 41}},
                                             {2243, {1, 21, 41}},
                                             {32247, {3, 22, 47}},
                                             {39947, {3, 21, 47}},
                                             {7032200, {1, 22, 41}}};
  for (const auto& [number, flag] : cases) EXPECT_EQ(Guild::getFlagIconByInt(number), flag) << number;
  EXPECT_EQ((GuildFlag{3, 22, 47}).toNumber(), 32247);
}

TEST_F(GuildModel, JobsDecideTheOrderAndTheRights) {
  using enum GuildRules::MemberAction;
  push(member("_ADD_", 1, "UNKNOWN") + member("_ADD_", 2, "ORDINARY", 5) + member("_ADD_", 3, "ELITE") +
       member("_ADD_", 4, "VICE_CHAIRMAN") + member("_ADD_", 5, "CHAIRMAN"));
  const auto own = guild().getSelfGuildBase();
  GuildRules::sortMembers(own->getMembers());
  // The job comes first, then the points, which put member 2 ahead of the other ordinary ones.
  // Member 7 precedes the player at equal points although the player was added first. An unknown
  // job ranks last.
  EXPECT_THAT(idsOf(own->getMembers()), ElementsAre(5, 4, 3, 2, 7, kPlayerId, 1));

  // Each case gives viewer, target and the actions in the order they are offered. Rights end at
  // the viewer's own rank: a vice chairman may kick an ordinary member but can merely look at the
  // chairman. Looking at oneself offers quitting.
  const std::tuple<int, int, std::vector<GuildRules::MemberAction>> cases[] = {
      {5, 3, {Info, AppointViceChairman, Kick, HandOver}},
      {5, 4, {Info, Dismiss, HandOver}},
      {4, 2, {Info, Kick}},
      {4, 5, {Info}},
      {3, 2, {Info}},
      {5, 5, {Info, Quit}},
  };
  for (const auto& [viewer, target, actions] : cases)
    EXPECT_EQ(GuildRules::actionsOn(*own->getMemberById(viewer), *own->getMemberById(target)), actions);
}

TEST_F(GuildModel, GuildsRankByExperienceAndApplyLevelsCycle) {
  receive<proto::GuildListS2C>("new_guild { guild_id: 9 guild_exp: 1 } new_guild { guild_id: 2 }");
  GuildRules::sortGuilds(guild().getGuildList());
  // Guild 9 leads by its experience. The others have none and follow by id, although guild 2
  // arrived last. Positions count from 1, so guild 4 is third.
  EXPECT_THAT(idsOf(guild().getGuildList()), ElementsAre(9, 2, 4, 5));
  EXPECT_EQ(guild().getGuildById(4).position, 3);
  // Stepping past 70 wraps round to 30, and stepping down from 0 lands on 70.
  EXPECT_EQ(GuildRules::stepApplyLevel(70, 1), 30);
  EXPECT_EQ(GuildRules::stepApplyLevel(0, -1), 70);
}

TEST_F(GuildModel, ASearchLooksUpTheNearestWholeNumber) {
  // Text that is not entirely a number gives 0, and so do numbers too large for an id, NaN and
  // infinity. Surrounding spaces and a single plus sign are accepted. The half in -2.5 goes to -2,
  // where std::round would give -3.
  const std::pair<std::string, int64_t> cases[] = {
      {"12.6", 13}, {" 7 ", 7},   {"letters", 0}, {"", 0},
      {"12abc", 0}, {"-2.5", -2}, {"1e30", 0},    {std::string(50, '9'), 0},
      {"nan", 0},   {"inf", 0},   {"+7", 7},      {"+-7", 0},
  };
  for (const auto& [text, id] : cases) EXPECT_EQ(GuildRules::searchIdOf(text), id) << text;
}

// A kick or a dissolution may come while a menu or popup of the guild is still open.
TEST_F(GuildModel, WithoutAnOwnGuildItsActionsSendNothing) {
  int losses = 0;
  guild().ownGuildLost().connect(this, [&losses] { ++losses; });
  push(member("_REMOVE_", kPlayerId));
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("leave_guild_success")));

  // Each request has to stop before it sends or shows a spinner, for without a guild no reply
  // would come to end the wait.
  guild().reqGuildChangeBaseC2S("hi", 0, 30, done());
  guild().reqGuildChangeMemberC2S(7, Action::Kick, 0, done());
  guild().reqGuildDonateC2S(1, done());
  guild().reqGuildQuitC2S(done());
  guild().reqGuildMailC2S("t", "c");
  guild().reqGuildOpenInstanceC2S(kChapter, done());
  EXPECT_THAT(takeSent<proto::GuildChangeBaseC2S>(), IsEmpty());
  EXPECT_THAT(takeSent<proto::GuildChangeMemberC2S>(), IsEmpty());
  EXPECT_THAT(takeSent<proto::GuildDonateC2S>(), IsEmpty());
  EXPECT_THAT(takeSent<proto::GuildQuitC2S>(), IsEmpty());
  EXPECT_THAT(takeSent<proto::GuildMailC2S>(), IsEmpty());
  EXPECT_THAT(takeSent<proto::GuildOpenInstanceC2S>(), IsEmpty());
  EXPECT_FALSE(prompts.isLoading);

  // The server confirms that there is no guild. The signal marks the change from having one to
  // having none, so it stays at one.
  receive<proto::GuildQueryResultS2C>("flag: false");
  EXPECT_EQ(losses, 1) << "a guild already gone is not lost again";
}

}  // namespace
}  // namespace client
