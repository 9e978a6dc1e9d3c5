#include <gmock/gmock.h>

#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using testing::Contains;

constexpr int kChatMessage = 5192;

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
      const auto join = [&guild](int64_t id) { guild.add_member()->mutable_data()->set_id(id); };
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

TEST_F(StandinChats, TheMadeUpPlayersTalkOnBothChannels) {
  for (int second = 0; second < 120; ++second) host.tick(1);
  std::set<proto::ChatChannel> channels;
  for (;;) {
    proto::ChatS2C line;
    try {
      line = fellow.take<proto::ChatS2C>();
    } catch (const std::runtime_error&) {
      break;
    }
    EXPECT_NE(line.sayer().id(), speaker.player().id());
    channels.insert(line.channel());
  }
  EXPECT_THAT(channels, Contains(proto::TO_WORLD));
  EXPECT_THAT(channels, Contains(proto::TO_GUILD));
  EXPECT_EQ(heard(outsider) > 0, true) << "the world's lines";
}

}  // namespace
