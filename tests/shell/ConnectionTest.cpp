/*
 * Drives ServerConnection through its queue of requests and events, first over TCP against a peer
 * on loopback and then over the transport in memory. A case sends an action, lets the peer accept,
 * write or hang up, and polls the events in the order they must arrive. The peer works on the
 * test's own thread, so its accept and its reading block until the client does its part. The cases
 * cover framing, disconnects, broken input, time-outs and refused connections.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "shell/net/MemoryTransport.h"
#include "shell/net/ServerConnection.h"
#include "shell/net/TcpTransport.h"

namespace {

using namespace std::chrono_literals;
using base::Frame;
using enum shell::NetAction;

// The server's end of a real socket on loopback.
class Peer {
public:
  Peer() {
    // No port is given, so the system picks a free one, which is read back below. Runs side by
    // side do not collide that way.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(_listener, generic, size) | listen(_listener, 4) | getsockname(_listener, generic, &size),
              0);
    port = ntohs(address.sin_port);
  }
  // Closes whatever a case has left open. A descriptor already closed is -1 by then, and closing
  // that has no effect.
  ~Peer() {
    hangUp();
    stopListening();
  }

  void acceptNext() { _socket = accept(_listener, nullptr, nullptr); }
  // MSG_NOSIGNAL turns a write to a closed connection into an error result; otherwise the signal
  // would end the whole test program.
  void write(std::string_view bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // The member is set to -1 in the same step, so a second call cannot close a descriptor that has
  // meanwhile been given to something else.
  void hangUp() { close(std::exchange(_socket, -1)); }
  void stopListening() { close(std::exchange(_listener, -1)); }

  std::string readToEnd() {
    // Returns only when the client has closed its end, so it is for use after a disconnect.
    std::string bytes;
    for (char byte; read(_socket, &byte, 1) == 1;) bytes += byte;
    return bytes;
  }

  int port = 0;

private:
  int _listener = socket(AF_INET, SOCK_STREAM, 0);
  int _socket = -1;
};

class ShellSocket : public testing::Test {
protected:
  // A minute by default, long enough that cases about other things do not run into the time-out.
  explicit ShellSocket(std::chrono::milliseconds timeout = 60s) : transport(timeout) {
    queue.c_setup_login_server("127.0.0.1", peer.port);
    queue.c_setup_game_server("127.0.0.1", peer.port);
  }

  void request(shell::NetAction action) { queue.c_send_action(action, 0, 0, ""); }

  shell::NetEvent next() {
    // Events come from another thread, so they are polled each millisecond, for 20 seconds or
    // more. After that an empty event goes back and the caller's expectation fails, instead of the
    // test hanging.
    for (int attempt = 0; attempt < 20000; ++attempt, std::this_thread::sleep_for(1ms)) {
      if (auto event = queue.c_pump_action()) return *event;
    }
    return {};
  }

  void connectToGame() {
    request(REQ_CONNECT_GAME_SERVER);
    peer.acceptNext();
    EXPECT_EQ(next().action, ON_CONNETING_GAME_SERVER);
    EXPECT_EQ(next().action, ON_CONNETED_GAME_SERVER);
  }

  // The order counts: the base constructor reads the peer's port, and the queue needs the
  // transport. Destruction goes the other way, with the queue first.
  Peer peer;
  shell::TcpTransport transport;
  shell::ServerConnection queue{transport};
};

TEST_F(ShellSocket, TheLoginServersAnswerIsTheConnectedEvent) {
  request(REQ_CONNECT_LOGIN_SERVER);
  peer.acceptNext();
  peer.write(Frame{3000, 0, "gate"}.encode());
  peer.hangUp();

  // Accepting the socket is not enough here: the connected event comes with the server's first
  // frame and carries its id and text.
  EXPECT_EQ(next().action, ON_CONNETING_LOGIN_SERVER);
  EXPECT_THAT(next(), testing::FieldsAre(ON_CONNETED_LOGIN_SERVER, 3000, "gate"));
  connectToGame();  // The login server's hanging up is no event.
}

TEST_F(ShellSocket, FramesArriveWholeHoweverTheyAreSplit) {
  connectToGame();
  const std::string large(100000, 'x');
  const std::string bytes = Frame{1005, 7, large}.encode() + Frame{1000, 7, ""}.encode();
  // The cuts fall after byte 1, in the middle of the 18-byte header at byte 10, and inside the
  // large body at 5010. The last piece asks for more than is left and gets the rest, which also
  // holds the whole second frame.
  for (const auto& [from, count] :
       {std::pair<size_t, size_t>{0, 1}, {1, 9}, {10, 5000}, {5010, bytes.size()}}) {
    peer.write(bytes.substr(from, count));
    // A pause makes it likely that the pieces arrive one by one.
    std::this_thread::sleep_for(5ms);
  }

  EXPECT_THAT(next(), testing::FieldsAre(ON_RECV_GAME_MESSAGE, 1005, large));
  EXPECT_THAT(next(), testing::FieldsAre(ON_RECV_GAME_MESSAGE, 1000, ""));
}

// The keep-alive asks whether an answer has come behind what is still to be handled.
TEST_F(ShellSocket, AMessageThatHasArrivedIsSeenWaitingUntilItIsPumped) {
  connectToGame();
  std::string burst;
  for (int line = 0; line < 100; ++line) burst += Frame{5192, 7, "line"}.encode();
  peer.write(burst + Frame{1000, 7, ""}.encode());
  EXPECT_EQ(next().messageId, 5192);
  // The whole burst may still be on its way when its first line is pumped, so the message at its
  // end is given about two seconds to arrive.
  for (int attempt = 0; attempt < 2000 && !queue.c_has_waiting_message(1000); ++attempt)
    std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(queue.c_has_waiting_message(1000));
  EXPECT_FALSE(queue.c_has_waiting_message(1005));
  // The other 99 lines come first, in order; asking about a waiting message has not taken it out
  // of the queue.
  for (int line = 1; line < 100; ++line) EXPECT_EQ(next().messageId, 5192);
  EXPECT_TRUE(queue.c_has_waiting_message(1000));
  EXPECT_EQ(next().messageId, 1000);
  EXPECT_FALSE(queue.c_has_waiting_message(1000));

  peer.write(Frame{1000, 7, ""}.encode());
  std::this_thread::sleep_for(50ms);
  request(REQ_DISCONNECT);
  EXPECT_FALSE(queue.c_has_waiting_message(1000)) << "nothing of a link that was closed waits";
}

TEST_F(ShellSocket, WhatWasSentBeforeADisconnectGoesOutAndNothingAfter) {
  connectToGame();
  queue.c_send_action(REQ_SEND_GAME_MESSAGE, 0x1234, 0x0102030405, "hi");
  request(REQ_DISCONNECT);
  queue.c_send_action(REQ_SEND_GAME_MESSAGE, 5109, 7, "late");

  // The bytes are two letters, the length of the body (2) and the id 0x1234 in four bytes each,
  // the number 0x0102030405 in eight, then the body, with the high bytes first. The size of 20 is
  // given because the text contains zeros.
  EXPECT_EQ(peer.readToEnd(), std::string("TV\0\0\0\2\0\0\x12\x34\0\0\0\1\2\3\4\5hi", 20));
  EXPECT_EQ(next().action, ON_DISCONNECTING_FROM_GAME_SERVER);
  EXPECT_EQ(next().action, ON_DISCONNECTED_FROM_GAME_SERVER);
}

TEST_F(ShellSocket, ABadFrameOrADroppedPeerEndsTheConnection) {
  const std::string good = Frame{1000, 7, "pong"}.encode();
  const struct {
    const char* name;
    std::string bytes;
    bool hangsUp;
  } cases[] = {{"dropped", "", true},
               {"truncated", good.substr(0, good.size() - 1), true},
               {"garbled", "HTTP/1.1 400 Bad Request\r\n", false},
               {"oversized", "TV\x7f\xff\xff\xff" + good, false}};
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    connectToGame();
    // A good frame goes ahead of the bad bytes and must still be delivered before the connection
    // ends.
    peer.write(good + bad.bytes);
    if (bad.hangsUp) peer.hangUp();
    EXPECT_EQ(next().body, "pong");
    EXPECT_EQ(next().action, ON_DISCONNECTED_FROM_GAME_SERVER);
    peer.hangUp();
  }
}

TEST_F(ShellSocket, AServerThatIsDownFailsTheConnection) {
  peer.stopListening();
  request(REQ_CONNECT_LOGIN_SERVER);
  // Skips the event that announces the attempt.
  next();
  EXPECT_EQ(next().action, ON_CONNETING_LOGIN_SERVER_FAILED);
  request(REQ_CONNECT_GAME_SERVER);
  next();
  EXPECT_EQ(next().action, ON_CONNETING_GAME_SERVER_FAILED);
}

struct ShellImpatientSocket : ShellSocket {
  // The peer never accepts, but the system completes the connection for a listening socket. The
  // client therefore meets silence, not a refusal, and 50 milliseconds end it.
  ShellImpatientSocket() : ShellSocket(50ms) {}
};

TEST_F(ShellImpatientSocket, ALoginServerThatSaysNothingTimesOut) {
  request(REQ_CONNECT_LOGIN_SERVER);
  next();
  EXPECT_EQ(next().action, ON_CONNETING_LOGIN_SERVER_FAILED);
}

TEST(ShellMemoryLink, BehavesAsASocketDoes) {
  shell::MemoryTransport transport;
  int closed = 0;
  // This server echoes each frame and counts the connections that close.
  transport.listen(1, {[](auto) {}, [&](auto link, auto frame) { transport.reply(link, frame); },
                       [&](auto) { ++closed; }});
  shell::ServerConnection queue(transport);
  const auto drain = [&] {
    std::vector<shell::NetAction> actions;
    while (const auto event = queue.c_pump_action()) actions.push_back(event->action);
    return actions;
  };

  queue.c_setup_game_server("", 1);
  queue.c_send_action(REQ_CONNECT_GAME_SERVER, 0, 0, "");
  EXPECT_THAT(drain(), testing::ElementsAre(ON_CONNETING_GAME_SERVER, ON_CONNETED_GAME_SERVER));
  queue.c_send_action(REQ_SEND_GAME_MESSAGE, 1000, 7, "ping");
  // The echo came before the server went away, so it must also be pumped before the disconnection.
  transport.stopListening(1);
  EXPECT_THAT(drain(), testing::ElementsAre(ON_RECV_GAME_MESSAGE, ON_DISCONNECTED_FROM_GAME_SERVER));
  EXPECT_EQ(closed, 1);
  // Nobody listens on the port any more, so the attempt is announced and then fails, as over a
  // socket.
  queue.c_send_action(REQ_CONNECT_GAME_SERVER, 0, 0, "");
  EXPECT_THAT(drain(), testing::ElementsAre(ON_CONNETING_GAME_SERVER, ON_CONNETING_GAME_SERVER_FAILED));
}

}  // namespace
