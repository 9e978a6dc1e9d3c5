#include <gmock/gmock.h>

#include <set>

#include "protocol/chat.pb.h"
#include "protocol/connection.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/login.pb.h"
#include "standin/Server.h"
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
  // Leaves out the made-up players' answers.
  static int heardFrom(StandinClient& client, const StandinClient& sayer) {
    int lines = 0;
    try {
      for (;;) lines += client.take<proto::ChatS2C>().sayer().id() == sayer.player().id();
    } catch (const std::runtime_error&) {
      return lines;  // None left.
    }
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

// A flood of one speaker reaches nobody past a few lines; the others, and the speaker a while later, are
// heard again.
TEST_F(StandinChats, AFloodOfOneSpeakerIsNotPassedOn) {
  for (int line = 0; line < 2000; ++line)
    say(fmt::format("刷屏{}", line), line % 2 ? "TO_WORLD" : "TO_GUILD");
  EXPECT_EQ(heard(speaker), 5);
  EXPECT_EQ(heard(fellow), 5);
  EXPECT_EQ(heard(outsider), 2) << "the lines of the few that went to the world";

  fellow.send<proto::ChatC2S>("content: '别刷了' channel: TO_WORLD");
  EXPECT_EQ(heard(outsider), 1);
  host.tick(2);
  say("最后一句", "TO_WORLD");
  say("再一句", "TO_WORLD");
  EXPECT_EQ(heard(outsider), 1);
}

// Five lines pasted at once and then one every two seconds: nobody types faster than that.
TEST_F(StandinChats, LinesAtAPersonsPaceAllPass) {
  for (int line = 0; line < 5; ++line) say(fmt::format("贴{}", line), "TO_WORLD");
  for (int line = 0; line < 10; ++line) {
    host.tick(2);
    say(fmt::format("打{}", line), "TO_WORLD");
  }
  EXPECT_EQ(heardFrom(outsider, speaker), 15);
}

// Everyone on this machine comes from one address: players who share it each keep their own pace.
TEST_F(StandinChats, PlayersWhoShareAnAddressEachKeepTheirPace) {
  std::vector<std::unique_ptr<StandinClient>> speakers;
  std::set<int64_t> ids;
  for (int i = 0; i < 3; ++i) {
    speakers.push_back(std::make_unique<StandinClient>(host, "127.0.0.1"));
    speakers.back()->logIn(host.createAccount(players::veteran()));
    ids.insert(speakers.back()->player().id());
  }
  outsider.takeNames();
  for (int line = 0; line < 5; ++line) {
    for (auto& each : speakers)
      each->send<proto::ChatC2S>(fmt::format("content: '第{}句' channel: TO_WORLD", line));
    host.tick(2);
  }
  int lines = 0;
  try {
    for (;;) lines += ids.contains(outsider.take<proto::ChatS2C>().sayer().id()) ? 1 : 0;
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(lines, 15);
}

// One raw connection to the game server, from an address of the test's choosing, that counts what it hears.
class Connection {
public:
  Connection(StandinHost& host, std::string peer) : _host(host) {
    _session =
        host.server().open({[this](const base::Frame& frame) { hear(frame); }, [] {}, std::move(peer)});
  }
  Connection(const Connection&) = delete;
  ~Connection() { _host.server().close(_session); }

  template <class M>
  void send(const M& message) {
    _host.server().receive(_session, {schema::PbMsgId<M>, 0, message.SerializeAsString()});
  }
  // A new guest, three lines to the world, and away again.
  void cycle(int round) {
    send(proto::FastCreatePlayer());
    for (int line = 0; line < 3; ++line) {
      proto::ChatC2S chat;
      chat.set_content(fmt::format("第{}轮第{}句", round, line));
      chat.set_channel(proto::TO_WORLD);
      send(chat);
    }
    send(proto::Logout());
  }

  // The lines heard since the last call whose text begins so.
  int takeHeard(std::string_view beginning) {
    return static_cast<int>(
        std::ranges::count_if(std::exchange(_heard, {}),
                              [beginning](const std::string& line) { return line.starts_with(beginning); }));
  }

private:
  void hear(const base::Frame& frame) {
    proto::ChatS2C line;
    if (frame.messageId == schema::PbMsgId<proto::ChatS2C> && line.ParseFromString(frame.body))
      _heard.push_back(line.content());
  }

  StandinHost& _host;
  standin::SessionId _session = 0;
  std::vector<std::string> _heard;
};

// Guests made in a loop, pipelined, as fast as the server takes them, for twenty seconds: a listener hears
// no more of them than of one speaker, whether they share a connection or a machine, and never more than
// the world's ceiling however many machines they come from.
TEST_F(StandinChats, GuestsMadeInALoopShareOneAllowance) {
  enum class Through { OneConnection, OneAddress, ManyAddresses };
  // Each case an hour after the last, so that the bound on the guests of a machine that one case met holds
  // no next one.
  const struct {
    Through through;
    const char* address;
    int mostHeard;
  } cases[] = {
      {Through::OneConnection, "127.0.0.1", 5 + 20 / 2},
      {Through::OneAddress, "127.0.0.2", 5 + 20 / 2},
      {Through::ManyAddresses, "", 10 + 20},
  };
  constexpr int kSeconds = 20, kRoundsPerSecond = 5;
  Connection listener(host, "");
  listener.send(proto::FastCreatePlayer());
  for (const auto& [through, oneAddress, mostHeard] : cases) {
    SCOPED_TRACE(static_cast<int>(through));
    host.tick(3600);  // Whatever was said before, and the guests made, are forgotten.
    listener.takeHeard("");
    const size_t playersBefore = host.server().game().players().all().size();
    std::optional<Connection> lasting;
    if (through == Through::OneConnection) lasting.emplace(host, oneAddress);
    for (int second = 0, round = 0; second < kSeconds; ++second) {
      for (int inSecond = 0; inSecond < kRoundsPerSecond; ++inSecond, ++round) {
        const std::string address = through == Through::ManyAddresses
                                        ? fmt::format("198.18.{}.{}", round / 250, 1 + round % 250)
                                        : oneAddress;
        if (lasting) {
          lasting->cycle(round);
        } else {
          Connection(host, address).cycle(round);
        }
      }
      host.tick(1);
    }
    const int lines = listener.takeHeard("第");
    EXPECT_GT(lines, 0);
    EXPECT_LE(lines, mostHeard);
    RecordProperty("guests", static_cast<int>(host.server().game().players().all().size() - playersBefore));
  }
}

// The guild's made-up chairman answers with the guild's talk, but never praises himself.
TEST_F(StandinChats, AMadeUpChairmanDoesNotPraiseHimself) {
  host.editWorld([](standin::Game& world) {
    const int64_t chairman = world.players().findByNickname("江东猛虎")->id();
    for (auto& guild : *world.shared<record::Guilds>().mutable_guild()) {
      for (auto& member : *guild.mutable_member()) {
        if (member.player().player() == chairman)
          member.mutable_player()->set_job(proto::GuildMemberRecord::CHAIRMAN);
      }
    }
  });
  std::set<std::string> said;
  for (int round = 0; round < 40; ++round) {
    say("会长在吗", "TO_GUILD");
    for (int second = 0; second < 13; ++second) host.tick(1);
    EXPECT_EQ(fellow.take<proto::ChatS2C>().content(), "会长在吗");
    said.insert(fellow.take<proto::ChatS2C>().content());
  }
  EXPECT_GT(said.size(), 3) << "the chairman talks";
  EXPECT_FALSE(said.contains("会长威武！"));
}

}  // namespace
