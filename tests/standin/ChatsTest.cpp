#include <gmock/gmock.h>

#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;

// Two guild members and an outsider.
struct StandinChats : testing::Test {
  StandinHost host;
  StandinClient speaker{host, players::veteran()};
  StandinClient fellow{host, players::veteran()};
  StandinClient outsider{host, players::veteran()};

  StandinChats() {
    host.editWorld([this](standin::Game& world) {
      auto& guild = *world.shared<record::Guilds>().add_guild();
      guild.mutable_base()->mutable_base()->set_guild_id(3);
      const auto join = [&guild](int64_t id) {
        auto& member = *guild.add_member();
        member.mutable_player()->set_player(id);
        member.mutable_data()->set_id(id);
      };
      join(speaker.player().id());
      join(fellow.player().id());
      join(world.players().findByNickname("江东猛虎")->id());
    });
  }
  void say(const std::string& content, const char* channel) {
    speaker.send<proto::ChatC2S>(fmt::format("content: '{}' channel: {}", content, channel));
  }
  static int heard(StandinClient& client) {
    return static_cast<int>(std::ranges::count(client.takeNames(), std::string("ChatS2C")));
  }
};

TEST_F(StandinChats, TheWorldHearsEveryLineAndTheSpeakerHearsItBack) {
  say("今晚攻城", "TO_WORLD");
  const auto echo = speaker.take<proto::ChatS2C>();
  EXPECT_EQ(echo.content(), "今晚攻城");
  EXPECT_EQ(echo.sayer().id(), speaker.player().id());
  EXPECT_EQ(echo.channel(), proto::TO_WORLD);
  EXPECT_EQ(fellow.take<proto::ChatS2C>().content(), "今晚攻城");
  EXPECT_EQ(heard(outsider), 1);
}

TEST_F(StandinChats, TheGuildChannelReachesOnlyItsMembers) {
  say("副本开了", "TO_GUILD");
  EXPECT_EQ(heard(speaker), 1);
  EXPECT_EQ(heard(fellow), 1);
  EXPECT_EQ(heard(outsider), 0);
}

TEST_F(StandinChats, EmptyAndOverlongLinesAreDropped) {
  say("", "TO_WORLD");
  say(std::string(101, 'a'), "TO_WORLD");
  say("无人", "TO_NOBODY");
  EXPECT_EQ(heard(speaker), 0);
  say(std::string(100, 'a'), "TO_WORLD");
  EXPECT_EQ(heard(speaker), 1);
}

// A line reaches its hearers as it shows in one row: without line breaks, and without what would reorder or
// hide what follows. One that shows nothing is no line.
TEST_F(StandinChats, ALineIsPassedOnWithoutWhatWouldReorderOrHideIt) {
  const std::pair<std::string, std::string> lines[] = {
      {"今晚\n攻城", "今晚攻城"},
      {std::string("今晚\0攻城", 13), "今晚攻城"},
      {"今晚\t攻城\r\u0085\u009b", "今晚攻城"},
      {"付 \u202e0001\u202c 两", "付 0001 两"},
      {"\u2066今晚\u2069\u200e攻城\u200b\u200d\ufeff", "今晚攻城"},
      {"今晚\ue000攻城\u2028", "今晚攻城"},
      {"今晚\u2800攻城 José", "今晚\u2800攻城 José"},
      {std::string(100, 'a') + "\u200b", std::string(100, 'a')},  // Hidden ones take no room.
      {"\u200b\u202e\n", ""},
  };
  for (const auto& [typed, heard] : lines) {
    proto::ChatC2S line;
    line.set_content(typed);
    line.set_channel(proto::TO_PLAYER);
    line.set_player(fellow.player().id());
    speaker.send<proto::ChatC2S>(line.ShortDebugString());
    if (heard.empty()) {
      EXPECT_EQ(StandinChats::heard(fellow), 0) << testing::PrintToString(typed);
    } else {
      EXPECT_EQ(fellow.take<proto::ChatS2C>().content(), heard) << testing::PrintToString(typed);
    }
    speaker.takeNames();
    host.tick(1);
  }
}

TEST_F(StandinChats, MadeUpPlayersAnswerOnBothChannels) {
  host.tick(30);
  EXPECT_EQ(heard(fellow), 0) << "nobody talks unasked";
  say("有人吗", "TO_WORLD");
  say("副本开了", "TO_GUILD");
  say("快来", "TO_GUILD");
  EXPECT_EQ(heard(fellow), 3);
  EXPECT_EQ(heard(speaker), 3);
  for (int second = 0; second < 13; ++second) host.tick(1);

  std::map<proto::ChatChannel, int> answers;
  for (const auto& hearer : {&fellow, &speaker}) {
    for (int i = 0; i < 2; ++i) {
      const auto line = hearer->take<proto::ChatS2C>();
      EXPECT_NE(line.sayer().id(), speaker.player().id());
      EXPECT_NE(line.sayer().id(), fellow.player().id());
      ++answers[line.channel()];
    }
  }
  EXPECT_EQ(answers[proto::TO_WORLD], 2);
  EXPECT_EQ(answers[proto::TO_GUILD], 2) << "one answer to the two guild lines, for each member";
  EXPECT_EQ(heard(outsider), 2) << "the world's line and its answer";
}

// A flood of one speaker reaches nobody past a few lines; the others, and the speaker a second later, are
// heard again.
TEST_F(StandinChats, AFloodOfOneSpeakerIsNotPassedOn) {
  for (int line = 0; line < 2000; ++line)
    say(fmt::format("刷屏{}", line), line % 2 ? "TO_WORLD" : "TO_GUILD");
  EXPECT_EQ(heard(speaker), 3);
  EXPECT_EQ(heard(fellow), 3);
  EXPECT_EQ(heard(outsider), 1) << "the one line of the few that went to the world";

  fellow.send<proto::ChatC2S>("content: '别刷了' channel: TO_WORLD");
  EXPECT_EQ(heard(outsider), 1);
  host.tick(1);
  say("最后一句", "TO_WORLD");
  say("再一句", "TO_WORLD");
  EXPECT_EQ(heard(outsider), 1);
}

}  // namespace
