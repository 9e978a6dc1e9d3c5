/*
 * Opens guild chapters and fights their boss through two clients on one host, then checks replies,
 * pushes and the guild stored in the world. The fixture writes the guild straight into that world,
 * so a test picks its money and level without earning them. A chapter must be open before a fight
 * check gives anything but STAGE_CLOSE. Fights then change the one instance kept with the guild,
 * and both members learn of it by push.
 */
#include <gmock/gmock.h>

#include "protocol/battle.pb.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Check = proto::FightErrorBS2CS;
using Error = proto::GuildResult;
using Job = proto::GuildMemberRecord;
using Open = proto::GuildOpenInstanceResultS2C;

constexpr int kChapter = 101;
constexpr int kFirstStage = 7010011;

// A guild of the chairman and one ordinary member, and somebody outside it.
struct StandinGuildStages : testing::Test {
  // Declared before the clients, which are built on it and so are destroyed before it.
  StandinHost host;
  StandinClient chairman{host, players::veteran()};
  StandinClient member{host, players::veteran()};

  StandinGuildStages() { found(2000, 5); }

  // Replaces all guilds with a single new one, id 3, so a second call also discards the old
  // guild's running chapter and logs.
  void found(int64_t money, int level) {
    host.editWorld([&](standin::Game& world) {
      auto& guilds = *world.shared<record::Guilds>().mutable_guild();
      guilds.Clear();
      auto& guild = *guilds.Add();
      guild.mutable_base()->set_sync(true);
      guild.mutable_base()->mutable_base()->set_guild_id(3);
      guild.mutable_base()->mutable_base()->set_guild_money(money);
      guild.mutable_base()->mutable_base()->set_guild_level(level);
      for (const auto& [client, job] :
           {std::pair{&chairman, Job::CHAIRMAN}, std::pair{&member, Job::ORDINARY}}) {
        auto& entry = *guild.add_member();
        entry.mutable_player()->set_player(client->player().id());
        entry.mutable_player()->set_job(job);
        *entry.mutable_data() = client->player().relationRecord();
      }
    });
  }
  // Returns a snapshot: later fights don't show in it, so the tests call this again after each
  // step.
  proto::GuildSync guild() {
    proto::GuildSync copy;
    host.editWorld([&copy](standin::Game& world) { copy = world.shared<record::Guilds>().guild(0); });
    return copy;
  }
  Open open(StandinClient& client, int chapter = kChapter) {
    return client.ask<proto::GuildOpenInstanceC2S, Open>(fmt::format("chepter: {}", chapter));
  }
  static std::string lineUp(const StandinClient& client) {
    const auto& cards = client.player().state().card();
    std::string text;
    // Takes at most three cards. The first leads at pos 9, the next two stand at 4 + 1 = 5 and 4 +
    // 2 = 6.
    for (int index = 0; index < std::min(3, cards.card_size()); ++index)
      text += fmt::format("card_pos {{ card: {} pos: {} leader: {} }}", cards.card(index).id(),
                          index == 0 ? 9 : 4 + index, int{index == 0});
    return "cards {" + text + "}";
  }
};

TEST_F(StandinGuildStages, AManagerOpensAChapterThatTheGuildCanPayFor) {
  EXPECT_EQ(open(member).error(), Error::GUILD_NO_RIGHT);
  // With 2000 money and level 5 the guild falls short of both conditions, and money is answered
  // first. The level refusal shows only once the guild is rich.
  EXPECT_EQ(open(chairman, kChapter + 4).error(), Error::GUILD_MONEY_LIMIT) << "5000 money";
  found(100000, 8);
  EXPECT_EQ(open(chairman, kChapter + 4).error(), Error::GUILD_LEVEL_LIMIT) << "level 9";
  EXPECT_EQ(open(chairman, 1).error(), Error::CONDITION_NOT_MATCH) << "a campaign chapter";
  found(200, 1);

  const Open reply = open(chairman);
  ASSERT_EQ(reply.error(), Error::NO_ERROR_CODE);
  const auto& instance = reply.sync().instance().instance();
  EXPECT_EQ(instance.chepter(), kChapter);
  EXPECT_EQ(instance.current_stage(), kFirstStage);
  EXPECT_EQ(instance.bosshp(), 10000);
  EXPECT_EQ(instance.close_time(), host.now() + 7 * 86400);
  EXPECT_EQ(reply.sync().base().base().guild_money(), 0) << "it costs exactly what the guild has";
  EXPECT_EQ(reply.sync().record_size(), 5) << "each stage's log starts empty";
  EXPECT_EQ(member.take<proto::GuildSyncS2C>().sync().instance().instance().chepter(), kChapter);
  // The guild has 0 money by now, yet the answer is the running chapter, not the price.
  EXPECT_EQ(open(chairman, kChapter + 1).error(), Error::GUILD_INSTANCE_RUNNING);

  host.skip(7 * 86400);
  found(1000, 5);
  EXPECT_EQ(open(chairman, kChapter + 1).error(), Error::NO_ERROR_CODE) << "the first one has closed";
}

// Every fight wears down the one boss that all members share, and the stage's whole log goes to them all.
TEST_F(StandinGuildStages, FightsWearDownTheSharedBossAndLogEveryBlow) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((chairman.ask<proto::GuildFightCheckC2S, Check>().error()), Check::STAGE_CLOSE);
  ASSERT_EQ(open(chairman).error(), Error::NO_ERROR_CODE);
  member.take<proto::GuildSyncS2C>();

  const Check check = member.ask<proto::GuildFightCheckC2S, Check>();
  ASSERT_EQ(check.error(), Check::NO_ERROR_CODE);
  EXPECT_EQ(check.info().fighttype(), proto::PVE_GUILD);
  EXPECT_EQ(check.info().mapid(), kFirstStage);
  EXPECT_GT(check.info().target_size(), 0);

  // A line-up without a leader fights nothing: the boss, the log and the stamina stay as they were.
  const int staminaBefore = member.player().daily().spirit().current();
  // Both texts are 9 characters long, so only the digit changes. The player needs at least one
  // card, or find() has no match and replace() throws.
  std::string unled = lineUp(member);
  unled.replace(unled.find("leader: 1"), 9, "leader: 0");
  EXPECT_EQ((member.ask<proto::GuildFightReqC2S, Check>(unled).error()), Check::INVALID_FORMATION);
  EXPECT_EQ(guild().instance().instance().bosshp(), 10000);
  EXPECT_EQ(member.player().daily().spirit().current(), staminaBefore);
  // Named so that it outlives the loop; record() only refers into the message.
  const proto::GuildSync unfought = guild();
  for (const auto& stageLog : unfought.record()) EXPECT_EQ(stageLog.record_size(), 0);

  int fights = 0;
  for (StandinClient* fighter : {&member, &chairman}) {
    const int stamina = fighter->player().daily().spirit().current();
    // Read before the fight, since a win can move the guild to the next stage while the blow is
    // logged under this one.
    const int fought = guild().instance().instance().current_stage();
    const auto result = fighter->ask<proto::GuildFightReqC2S, proto::FightResult>(lineUp(*fighter));
    ++fights;
    EXPECT_TRUE(result.has_result());
    EXPECT_EQ(fighter->player().daily().spirit().current(), stamina - 6) << "won or lost, it pays and costs";

    const proto::GuildSync after = guild();
    const auto& instance = after.instance().instance();
    // A beaten boss gives way to another stage, whose boss may have full health again, so either
    // sign of progress counts.
    EXPECT_TRUE(instance.current_stage() > kFirstStage || instance.bosshp() < 10000);
    for (StandinClient* hearer : {&member, &chairman}) {
      const auto push = hearer->take<proto::GuildSyncS2C>();
      EXPECT_EQ(push.sync().instance().instance().current_stage(), instance.current_stage());
      // Unlike the opening's five logs, a fight's push carries just the log of the stage fought.
      ASSERT_EQ(push.sync().record_size(), 1);
      EXPECT_EQ(push.sync().record(0).stage(), fought);
      EXPECT_EQ(push.sync().record(0).record_size(), fights) << "the whole log";
    }
    // A further fight would be logged under another stage, and fights would no longer match the
    // first stage's log.
    if (instance.current_stage() != kFirstStage) break;
  }
  // Plain auto copies the list before the temporary guild is destroyed.
  const auto log = guild().record();
  const auto first = std::ranges::find(log, kFirstStage, &proto::GuildSync::StageLog::stage);
  ASSERT_NE(first, log.end());
  ASSERT_EQ(first->record_size(), fights);
  EXPECT_EQ(first->record(0).name(), member.player().name());
  // Holds because nothing in this test moves the host's clock.
  EXPECT_EQ(first->record(0).time(), host.now());
  EXPECT_GT(first->record(0).damage(), 0);
}

}  // namespace
