/*
 * Sends guild requests as a player and compares the answers with what a fresh query shows. The
 * helpers turn their arguments into a request in protobuf text form and return just the error, so
 * a test reads as a list of attempts and results. The host starts with made-up guilds, which serve
 * as targets for applications and as names already taken. Since a player belongs to one guild at a
 * time, tests that need several guilds use several clients.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Date.h"
#include "config/guild.pb.h"
#include "protocol/guild.pb.h"
#include "schema/AllConfig.h"
#include "standin/guild/Guilds.h"
#include "standin/guilds.pb.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using proto::GuildResult;

struct StandinGuilds : testing::Test {
  // Declared first, so it exists before the host starts and until the host is gone.
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  proto::GuildQueryResultS2C query() {
    return client.ask<proto::GuildQueryC2S, proto::GuildQueryResultS2C>();
  }
  // The name goes between quotes unescaped, so this suits plain names only. Names with control
  // characters or broken bytes have to go through a message, as foundBy does.
  GuildResult::Error create(const std::string& name) {
    return client
        .ask<proto::GuildCreateC2S, proto::GuildCreateResultS2C>(
            fmt::format("guild_name: \"{}\" guild_flag: 12141 guild_notice: \" \"", name))
        .error();
  }
  // Builds a message and prints it, because ShortDebugString escapes the line breaks and control
  // bytes that notices contain here.
  GuildResult::Error changeBase(const std::string& notice, int64_t flag, int64_t level) {
    proto::GuildChangeBaseC2S change;
    change.set_guild_notice(notice);
    change.set_guild_flag(static_cast<int32_t>(flag));
    change.set_apply_level(static_cast<int32_t>(level));
    return client.ask<proto::GuildChangeBaseC2S, proto::GuildChangeBaseResultS2C>(change.ShortDebugString())
        .error();
  }
  GuildResult::Error apply(int64_t guildId) {
    return client
        .ask<proto::GuildCreateApplyC2S, proto::GuildCreateApplyResultS2C>(
            fmt::format("guild_id: {}", guildId))
        .error();
  }
  GuildResult::Error donate(int type) {
    return client.ask<proto::GuildDonateC2S, proto::GuildDonateResultS2C>(fmt::format("type: {}", type))
        .error();
  }
  // The made-up guild with the lowest and the highest apply level.
  std::pair<int64_t, int64_t> openAndStrictGuilds() {
    // Sorts a copy by apply level, lowest first. There must be at least one guild, as front() and
    // back() of an empty vector are undefined.
    const auto reply = query();
    auto guilds = std::vector(reply.guildlist().begin(), reply.guildlist().end());
    std::ranges::sort(guilds, {}, &proto::GuildBase::guild_apply);
    return {guilds.front().guild_id(), guilds.back().guild_id()};
  }
};

TEST_F(StandinGuilds, TheQueryCarriesEveryMemberAndApplicantOnceAsAnAddition) {
  const auto madeUp = query();
  EXPECT_FALSE(madeUp.flag());
  ASSERT_GE(madeUp.guildlist_size(), 3) << "the made-up players lead guilds of their own";

  ASSERT_EQ(create("赤壁"), GuildResult::NO_ERROR_CODE);
  const auto reply = query();
  ASSERT_TRUE(reply.flag());
  const auto& own = reply.guild();
  EXPECT_TRUE(own.base().sync());
  // Shared by both loops, so a player listed as member and applicant at once fails as well as one
  // listed twice in the same list.
  std::set<int64_t> seen;
  for (const auto& member : own.member()) {
    EXPECT_EQ(member.sync(), proto::GuildSync::_ADD_);
    EXPECT_EQ(member.data().id(), member.player().player()) << "with the member's present relation";
    EXPECT_TRUE(seen.insert(member.player().player()).second) << "never twice";
  }
  ASSERT_EQ(own.member_size(), 1);
  EXPECT_EQ(own.member(0).player().job(), proto::GuildMemberRecord::CHAIRMAN);
  EXPECT_EQ(own.apply_size(), 2) << "made-up players ask to join a new guild";
  for (const auto& applicant : own.apply()) {
    EXPECT_EQ(applicant.sync(), proto::GuildSync::_ADD_);
    EXPECT_TRUE(seen.insert(applicant.data().id()).second);
  }
}

// Each refusal leaves the server as it was.
TEST_F(StandinGuilds, RefusalsChangeNothing) {
  const auto [open, strict] = openAndStrictGuilds();
  // Makes sure the level is what stops the next application: if even the first guild listed asks
  // for more than the player has, the strictest one does too.
  ASSERT_GT(query().guildlist(0).guild_apply(), client.player().level());
  EXPECT_EQ(apply(strict), GuildResult::GUILD_PLAYER_LEVEL_LIMIT);
  // Width is neither bytes nor characters. Seven Chinese characters make 14, so four make 8 and
  // the eight capitals the other 9.6, or 1.2 each. This name is refused with 20 bytes, while the
  // one of 21 bytes below is allowed.
  EXPECT_EQ(create(std::string(8, 'A') + "赤壁赤壁"), GuildResult::GUILD_TEXT_INVALID) << "width 17.6";
  EXPECT_EQ(create(query().guildlist(0).guild_name()), GuildResult::GUILD_NAME_TAKEN);
  EXPECT_EQ(donate(1), GuildResult::GUILD_NOT_JOINED);
  EXPECT_EQ(query().apply_guild_size(), 0);
  EXPECT_FALSE(query().flag());

  ASSERT_EQ(create("七个汉字的公会"), GuildResult::NO_ERROR_CODE) << "width 14 is allowed";
  // Read after founding, so that the founding price isn't mistaken for the donation.
  const int64_t coin = client.player().common().coin();
  ASSERT_EQ(donate(1), GuildResult::NO_ERROR_CODE);
  EXPECT_LT(client.player().common().coin(), coin);
  const auto afterOne = query();
  EXPECT_EQ(donate(1), GuildResult::NEED_JOIN_TIME);
  EXPECT_EQ(query().guild().base().base().guild_exp(), afterOne.guild().base().base().guild_exp());

  // A founder alone may leave, which dissolves the guild, and must then wait to apply again.
  const auto quit = client.ask<proto::GuildQuitC2S, proto::GuildQuitResultS2C>();
  ASSERT_EQ(quit.error(), GuildResult::NO_ERROR_CODE);
  // Uses the guild with the lowest apply level, which a player who has not just quit may apply to,
  // so the refusal comes from the quitting.
  EXPECT_EQ(apply(open), GuildResult::CONDITION_NOT_MATCH);
  EXPECT_EQ(query().apply_guild_size(), 0);
}

TEST_F(StandinGuilds, AMadeUpChairmanLetsAnApplicantInALittleLater) {
  const int64_t open = openAndStrictGuilds().first;
  ASSERT_EQ(apply(open), GuildResult::NO_ERROR_CODE);
  EXPECT_EQ(apply(open), GuildResult::GUILD_ALREADY_APPLIED);
  // Applying alone doesn't make a member; the answer comes only once the host's time has moved
  // past the delay.
  EXPECT_FALSE(query().flag());
  host.tick(standin::Guilds::kAnswerDelay + 2);
  const auto reply = query();
  ASSERT_TRUE(reply.flag());
  EXPECT_EQ(reply.guild().base().base().guild_id(), open);
  using Change = proto::GuildChangeMemberResultS2C;
  const auto kick = client.ask<proto::GuildChangeMemberC2S, Change>(
      fmt::format("player: {} action: _KICK_", reply.guild().member(0).player().player()));
  EXPECT_EQ(kick.error(), GuildResult::GUILD_NO_RIGHT) << "an ordinary member may not kick";
}

// Names that look alike are one name; names with hidden characters, and those that pass for the game's own
// voice, are none.
TEST_F(StandinGuilds, ANameThatPassesForAnotherIsNoNewName) {
  // The guild that most cases below are compared with. Its chairman also serves for the timing at
  // the end.
  ASSERT_EQ(create("铁壁"), GuildResult::NO_ERROR_CODE);
  const auto foundBy = [](StandinClient& founder, const std::string& name) {
    proto::GuildCreateC2S request;
    request.set_guild_name(name);
    request.set_guild_flag(12141);
    return founder.ask<proto::GuildCreateC2S, proto::GuildCreateResultS2C>(request.ShortDebugString())
        .error();
  };
  // Each name needs a founder of its own, since a chairman who founds again gets
  // GUILD_ALREADY_JOINED. The guilds stay when their founders' clients go out of scope, and the
  // cases below collide with them.
  for (const char* first : {"⻢超", "Тom", "呂布", "ー刀", "加カ"}) {
    StandinClient founder(host, players::veteran());
    ASSERT_EQ(foundBy(founder, first), GuildResult::NO_ERROR_CODE) << first;
  }
  // One client can try all the cases because each is refused and leaves it without a guild. If one
  // were accepted, the cases after it would fail with GUILD_ALREADY_JOINED.
  StandinClient other(host, players::veteran());
  const auto found = [&](const std::string& name) { return foundBy(other, name); };
  // Names are held as std::string so that a zero byte can be part of one: 3 + 1 + 3 = 7 bytes,
  // where a bare literal would end at the zero.
  const std::pair<std::string, GuildResult::Error> cases[] = {
      {"铁壁 ", GuildResult::GUILD_NAME_TAKEN},
      {"\u3000铁壁", GuildResult::GUILD_NAME_TAKEN},
      {"铁壁\u200b", GuildResult::GUILD_TEXT_INVALID},
      {"铁\u200d壁", GuildResult::GUILD_TEXT_INVALID},
      {"\u202e壁铁", GuildResult::GUILD_TEXT_INVALID},
      {std::string("铁\0壁", 7), GuildResult::GUILD_TEXT_INVALID},
      {"铁\n壁", GuildResult::GUILD_TEXT_INVALID},
      {"铁\xff\xfe", GuildResult::GUILD_TEXT_INVALID},
      {"\u200b", GuildResult::GUILD_TEXT_INVALID},
      {"鐵壁", GuildResult::GUILD_NAME_TAKEN},  // Traditional.
      {"马超", GuildResult::GUILD_NAME_TAKEN},  // Beside one with a radical for the ideograph it is drawn as.
      {"Tοm", GuildResult::GUILD_NAME_TAKEN},   // Greek omicron, beside one with a Cyrillic Te.
      {"tom", GuildResult::GUILD_NAME_TAKEN},
      {"吕布", GuildResult::GUILD_NAME_TAKEN},
      {"一刀", GuildResult::GUILD_NAME_TAKEN},
      {"加力", GuildResult::GUILD_NAME_TAKEN},
      {"铁\u2800壁", GuildResult::GUILD_TEXT_INVALID},  // The braille blank.
      {"铁壁\ue000", GuildResult::GUILD_TEXT_INVALID},
      {"铁\u0301壁", GuildResult::GUILD_TEXT_INVALID},
      // The names reserved for the game's own voice, as players' names are.
      {"系统", GuildResult::GUILD_TEXT_INVALID},
      {"客服", GuildResult::GUILD_TEXT_INVALID},
      {"管理員", GuildResult::GUILD_TEXT_INVALID},
      {"GМ", GuildResult::GUILD_TEXT_INVALID},
      {"ɢᴍ", GuildResult::GUILD_TEXT_INVALID},
  };
  // PrintToString makes the failing name readable even when it differs only by characters that
  // can't be seen.
  for (const auto& [name, word] : cases) EXPECT_EQ(found(name), word) << testing::PrintToString(name);
  // Measured against the same request from a chairman, refused before the name is looked at.
  const std::string huge(3 << 20, 'a');
  // Times the whole request, sending and parsing included, so the two results differ mainly by the
  // work done on the name.
  const auto timed = [&](auto ask, GuildResult::Error error) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ask(huge), error);
    return std::chrono::steady_clock::now() - started;
  };
  const auto keyed = timed(found, GuildResult::GUILD_TEXT_INVALID);
  const auto unkeyed =
      timed([&](const std::string& name) { return create(name); }, GuildResult::GUILD_ALREADY_JOINED);
  // The bound is relative to keep slow machines from failing: if the chairman's request takes 100
  // ms, the other may take up to 700 ms.
  EXPECT_LT(keyed, 2 * unkeyed + std::chrono::milliseconds(500)) << "a huge name is refused at once";
  // Also shows that none of the refusals above left this player in a guild.
  EXPECT_EQ(found("铜墙"), GuildResult::NO_ERROR_CODE);
}

// However it is broken into lines, a notice stays small, and it shows what it says.
TEST_F(StandinGuilds, TheNoticeIsBoundedInLinesAsWellAsWidth) {
  ASSERT_EQ(create("铁壁"), GuildResult::NO_ERROR_CODE);
  EXPECT_EQ(changeBase("一\n二\n三", 12141, 30), GuildResult::NO_ERROR_CODE);
  std::string breaks(100'000, '\n');
  EXPECT_EQ(changeBase(breaks, 12141, 30), GuildResult::GUILD_TEXT_INVALID);
  // The limit lies between these two: 16 line breaks are refused, 15 are accepted and stored
  // unchanged.
  EXPECT_EQ(changeBase(std::string(16, '\n'), 12141, 30), GuildResult::GUILD_TEXT_INVALID);
  EXPECT_EQ(changeBase(std::string(15, '\n'), 12141, 30), GuildResult::NO_ERROR_CODE);
  EXPECT_EQ(query().guild().base().base().guild_notice(), std::string(15, '\n'));

  // Every member reads it, and those who look the guild up.
  EXPECT_EQ(changeBase(std::string("\u202e招人\0\u200b，\r每天\x1b捐献\ue000\n", 34), 12141, 30),
            GuildResult::NO_ERROR_CODE);
  // Where a name with hidden characters is refused, a notice is accepted and stripped of them. Of
  // its 34 bytes, 12 go: the direction mark, the zero, the zero-width space, the carriage return,
  // the escape and the private-use character. The line break at the end stays.
  EXPECT_EQ(query().guild().base().base().guild_notice(), "招人，每天捐献\n");
}

TEST_F(StandinGuilds, FlagsAndApplyLevelsOutsideTheTablesAreRefused) {
  ASSERT_EQ(create("铁壁"), GuildResult::NO_ERROR_CODE);
  const struct {
    int64_t flag;
    int64_t level;
    GuildResult::Error word;
  } cases[] = {
      {-1, 30, GuildResult::UNKNOWN},
      {2147483647, 30, GuildResult::UNKNOWN},
      {412112, 30, GuildResult::UNKNOWN},  // Parts in the wrong places.
      {12141, -2147483648, GuildResult::UNKNOWN},
      {12141, 100000, GuildResult::UNKNOWN},
      {22247, 45, GuildResult::NO_ERROR_CODE},
      {0, 30, GuildResult::NO_ERROR_CODE},  // No flag chosen: the first parts.
      {12141, 0, GuildResult::NO_ERROR_CODE},
  };
  for (const auto& [flag, level, word] : cases) {
    EXPECT_EQ(changeBase("", flag, level), word) << flag << " " << level;
  }
  // Accepted cases overwrite each other, so what remains is the last one, with flag 12141 and
  // level 0.
  const auto base = query().guild().base().base();
  EXPECT_EQ(base.guild_flag(), 12141);
  EXPECT_EQ(base.guild_apply(), 0);
}

// The day's donation is the player's, in whichever guild.
TEST_F(StandinGuilds, DissolvingAndFoundingAgainGivesNoSecondDonationThatDay) {
  ASSERT_EQ(create("铁壁"), GuildResult::NO_ERROR_CODE);
  ASSERT_EQ(donate(1), GuildResult::NO_ERROR_CODE);
  const auto quit = client.ask<proto::GuildQuitC2S, proto::GuildQuitResultS2C>();
  ASSERT_EQ(quit.error(), GuildResult::NO_ERROR_CODE);
  // Founding is possible right after quitting, although applying to another guild is not.
  ASSERT_EQ(create("铜墙"), GuildResult::NO_ERROR_CODE);
  // Taken after the second founding has been paid, so an unchanged amount means that the refused
  // donation cost nothing.
  const int64_t coin = client.player().common().coin();
  EXPECT_EQ(donate(1), GuildResult::NEED_JOIN_TIME);
  EXPECT_EQ(client.player().common().coin(), coin);
  host.skip(base::kDay);
  EXPECT_EQ(donate(1), GuildResult::NO_ERROR_CODE);
}

// A founding price in a currency that does not exist is refused, and answered.
TEST_F(StandinGuilds, AnUnknownCurrencyOfTheFoundingPriceIsRefused) {
  auto& rows = *schema::AllConfig::Instance().findTable("guild");
  const schema::Message* original = rows.find(1);
  // Stops here if the row is absent, since the next line dereferences it.
  ASSERT_TRUE(original);
  // A full copy with one field changed, so the currency is the only thing that can make the
  // founding fail.
  cfg::guildConfig strange = static_cast<const cfg::guildConfig&>(*original);
  strange.set_currency_type(3);
  rows.put(1, &strange);
  const auto word = create("铁壁");
  // The table is reached through a shared instance and outlives this test, so the row is put back
  // before the result is checked. Later foundings in the same process would otherwise be refused
  // too.
  rows.put(1, original);
  EXPECT_EQ(word, GuildResult::GUILD_CANNOT_PAY);
  EXPECT_FALSE(query().flag());
}

}  // namespace
