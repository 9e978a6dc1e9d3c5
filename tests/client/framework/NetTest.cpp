/*
 * Checks how the client's network layer dispatches incoming messages, watches the heartbeat and
 * queues requests, and that the registered protocol messages can be built. Tests put events into
 * the fixture's queue and advance its clock. The layer takes one event from the queue per frame
 * and leaves its own requests there for the test to read.
 */
#include "protocol/chat.pb.h"
#include "protocol/connection.pb.h"
#include "schema/PbRegist.h"
#include "support/core/CoreTest.h"

namespace {

using namespace client;
using enum NetAction;
namespace PbRegist = schema::PbRegist;

struct CoreNet : support::CoreTest {
  auto note(std::string word) {
    // The word is captured by value, because the callback runs long after note has returned. The
    // order of the calls can then be read from one string.
    return [this, word] { calls += word + " "; };
  }
  std::string calls;
};

TEST_F(CoreNet, TheHandlerRunsFirstThenCallbacksInOrderAndRemovedOnesAreSkipped) {
  base::Owner view;
  auto gone = std::make_unique<base::Owner>();
  net().afterDispatch.connect(this, note("after"));
  net().registMsgCallback<proto::PingPong>(this,
                                           [&](const proto::PingPong& ping) { calls += ping.information(); });
  net().registMsgCallback<proto::PingPong>(&view, [&] {
    // In the middle of a dispatch this callback removes its own owner's callbacks, destroys
    // another owner and throws. The two callbacks after it must be skipped, and the last one must
    // still run.
    net().unregistAllCallback(&view);
    gone.reset();
    throw std::runtime_error("view failed");
  });
  net().registMsgCallback<proto::PingPong>(&view, note("unregistered"));
  net().registMsgCallback<proto::PingPong>(gone.get(), note("destroyed"));
  net().registMsgCallback<proto::PingPong>(this, note("last"));
  // Registered last but expected first: a handler goes before the callbacks, whatever the order of
  // registration.
  net().registMessageHandler<proto::PingPong>(this, note("handler"));

  receive<proto::PingPong>("information: 'model '");
  EXPECT_EQ(calls, "handler model last after ");
  EXPECT_TRUE(log.takeError("view failed"));

  calls.clear();
  // Removes the callbacks for the message alone. The handler and the afterDispatch connection have
  // the same owner and stay.
  net().unregistMsgCallback<proto::PingPong>(this);
  receive<proto::PingPong>();
  EXPECT_EQ(calls, "handler after ");
}

TEST_F(CoreNet, OneEventIsHandledPerFrameAndABadOneIsDropped) {
  net().registMsgCallback<proto::PingPong>(this, note("ping"));
  net().registCallback(ON_CONNETED_GAME_SERVER, 0, {this, note("connected")});
  // The first three cannot be handled: bytes that do not decode, an id without a message, and a
  // request where an event belongs. Each still uses up a frame, so "connected" comes in the fourth
  // and "ping" in the fifth.
  queue.events = {{ON_RECV_GAME_MESSAGE, 1000, "\xff\xff"},
                  {ON_RECV_GAME_MESSAGE, 42},
                  {REQ_DISCONNECT},
                  {ON_CONNETED_GAME_SERVER},
                  {ON_RECV_GAME_MESSAGE, 1000}};

  advance(4.0 / 30);
  EXPECT_EQ(calls, "connected ");
  advance(1.0 / 30);
  EXPECT_EQ(calls, "connected ping ");
  EXPECT_TRUE(log.takeError("Can not decode pb msg with msgId:1000"));
  EXPECT_TRUE(log.takeError("Can not found msg mapping:42"));
  EXPECT_TRUE(log.takeError("Can not handle action:200004"));
}

TEST_F(CoreNet, SilenceForMoreThanTenSecondsAsksForADisconnect) {
  int pings = 0;
  net().doHeartBeatFunc = {this, [&] { ++pings; }};
  net().isConnected = true;
  // Connected but without a user id, the client sends no ping however long it waits.
  advance(20);
  EXPECT_EQ(pings, 0) << "no ping before a login";

  net().setUserId(7);
  advance(12);  // The window opens at 2 s, and is exactly 10 s old.
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
  advance(4);
  // Counted from the login, pings go out every 2 s, 8 of them in 16 s. The checks at 14 s and 16 s
  // find the window 12 s and 14 s old, and each asks for a disconnect.
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 2);
  EXPECT_EQ(pings, 8);

  // The answer closes the window, so the next 12 s pass without a request.
  net().onRecvHeartBeatRsp();
  advance(12);
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
}

// A flood holds the answer to a ping back behind thousands of lines, handled one a frame; that it has come
// keeps the line up, and it is still handled in its turn.
TEST_F(CoreNet, AnAnswerWaitingBehindAFloodKeepsTheLineUp) {
  // At 30 frames a second, 30 s handle about 900 lines, so the answer behind 3000 is still far
  // from its turn.
  constexpr int kFlood = 3000;
  net().doHeartBeatFunc = {this, [] {}};
  net().registMessageHandler<proto::PingPong>(this, [this] {
    calls += "pong ";
    net().onRecvHeartBeatRsp();
  });
  int lines = 0;
  net().registMsgCallback<proto::ChatS2C>(this, [&] { ++lines; });
  net().isConnected = true;
  net().setUserId(7);
  // Past the first ping at 2 s, so that the flood arrives while an answer is awaited.
  advance(2.5);
  queue.events.assign(kFlood, {ON_RECV_GAME_MESSAGE, PbMsgId<proto::ChatS2C>});
  queue.events.push_back({ON_RECV_GAME_MESSAGE, PbMsgId<proto::PingPong>});

  advance(30);
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
  EXPECT_EQ(calls, "") << "the answer waits its turn";
  EXPECT_LT(lines, kFlood);

  while (!queue.events.empty()) advance(1.0 / 30);
  EXPECT_EQ(lines, kFlood);
  EXPECT_EQ(calls, "pong ");
  advance(12);
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
  advance(4);
  EXPECT_GT(takeRequests(REQ_DISCONNECT), 0) << "silence after the flood still ends the line";
}

TEST_F(CoreNet, RequestsCarryTheirIdAndThePlayers) {
  net().setUserId(7);
  net().send(support::parse<proto::PingPong>("information: 'ping'"));
  EXPECT_THAT(queue.requests, testing::ElementsAre(testing::FieldsAre(REQ_SEND_GAME_MESSAGE, 1000, 7,
                                                                      testing::EndsWith("ping"))));

  // PingPong has the id 1000, and a message sent under another id is refused.
  EXPECT_THROW(net().sendMessage(1004, proto::PingPong()), std::runtime_error);
  net().isConnected = true;
  net().connect();
  // The one request is the earlier send: connect adds nothing while the connection is up.
  EXPECT_EQ(queue.requests.size(), 1u);
}

TEST_F(CoreNet, EveryRegisteredMessageHasAClassAndADescriptorFile) {
  // An exact count, to be changed together with the set of registered messages.
  ASSERT_EQ(PbRegist::namesById().size(), 344u);
  for (const auto& [id, name] : PbRegist::namesById()) {
    const auto message = PbRegist::unpack(id, "");
    ASSERT_TRUE(message) << name;
    EXPECT_EQ(message->GetTypeName(), fmt::format("Trelvonic.Protocol.{}", name));
    EXPECT_TRUE(files.exists(fmt::format("pbs/{}.pb", name)));
  }
}

// A word that this build does not know decodes as its enum's first value.
TEST_F(CoreNet, NoUnknownResultWordIsTakenForSuccess) {
  for (const auto& [id, name] : PbRegist::namesById()) {
    // The descriptor belongs to its pool and not to the message, so it may be used after a
    // temporary message is gone.
    const auto* type = PbRegist::create(id)->GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
      if (!type->field(i)->enum_type()) continue;
      // The default is the one the field declares, or else the first value of its enum. The fields
      // of nested messages are not walked here; those messages are covered where they are
      // registered themselves.
      EXPECT_THAT(type->field(i)->default_value_enum()->name(),
                  testing::Not(testing::AnyOf("Ok", "OK", "Success", "success", "SUCCESS", "NO_ERROR_CODE")))
          << type->field(i)->full_name();
    }
  }
}

}  // namespace
