#include <gmock/gmock.h>

#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "protocol/quest.pb.h"
#include "standin/core/Options.h"
#include "support/standin/StandinHost.h"

namespace {

using schema::PbMsgId;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kClosed = -1;

struct StandinHosting : testing::Test {
  template <class M>
  void send() {
    host.transport.send(link, {PbMsgId<M>});
  }

  // Drains the transport, so a call reports what came since the one before. A closed link appears
  // in the list as kClosed.
  std::vector<int> arrivals() {
    std::vector<int> ids;
    while (const auto event = host.transport.poll()) {
      if (event->kind == shell::LinkEvent::Kind::Received) ids.push_back(event->frame.messageId);
      if (event->kind == shell::LinkEvent::Kind::Closed) ids.push_back(kClosed);
    }
    return ids;
  }

  support::StandinHost host;
  // Must stay below `host`, whose transport it uses while being initialised.
  shell::LinkId link = host.transport.open({standin::kLoopback, standin::kDefaultGamePort});
};

TEST_F(StandinHosting, RepliesCanBeHeldDelayedAndLost) {
  send<proto::AskForTaskState>();
  send<proto::FastCreatePlayer>();
  send<proto::LoginResult>();
  EXPECT_THAT(host.takeUnanswered(), ElementsAre("AskForTaskState: no login", "LoginResult: no handler"));
  arrivals();

  host.holdReplies();
  send<proto::AskForTaskState>();
  send<proto::PingPong>();
  // The ping is answered while the task reply, asked for earlier, is still held.
  EXPECT_THAT(arrivals(), ElementsAre(PbMsgId<proto::PingPong>));
  host.releaseReplies();
  EXPECT_THAT(arrivals(), ElementsAre(PbMsgId<proto::TaskState>));

  host.setReplyDelay(2);
  send<proto::AskForTaskState>();
  host.tick(1);
  EXPECT_THAT(arrivals(), IsEmpty());
  host.tick(1);
  EXPECT_THAT(arrivals(), ElementsAre(PbMsgId<proto::TaskState>));

  host.setSilent(true);
  send<proto::PingPong>();
  host.dropConnections();
  EXPECT_THAT(arrivals(), ElementsAre(kClosed));
}

}  // namespace
