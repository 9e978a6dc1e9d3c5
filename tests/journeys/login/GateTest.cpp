/*
 * Lets the client connect over a real socket to a gate whose answers make no sense, and checks
 * that it reports them and stays usable. HostileGate listens on a port of its own and serves from
 * a thread, while GateJourney gives the game a real transport and real time. In each case the gate
 * starts first, its port goes into the version file, and the game is then launched afresh to read
 * it.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "LoginJourney.h"
#include "base/Files.h"
#include "base/Frame.h"
#include "protocol/login.pb.h"
#include "shell/net/TcpTransport.h"

namespace client {
namespace {

// A login server on loopback that answers every connection with these bytes, and then keeps it open.
class HostileGate {
public:
  explicit HostileGate(std::string answer) : _answer(std::move(answer)) {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back after the binding.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(_socket, 8) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("no port for the gate");
    }
    _port = ntohs(address.sin_port);
    // Started last, because serve uses the socket as soon as it runs.
    _thread = std::jthread([this](std::stop_token stop) { serve(stop); });
  }
  // The thread is joined before the peers are closed, since serve adds to that list without a
  // lock.
  ~HostileGate() {
    _thread.request_stop();
    _thread.join();
    for (const int peer : _peers) ::close(peer);
    ::close(_socket);
  }
  int port() const { return _port; }

private:
  void serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      pollfd listening{.fd = _socket, .events = POLLIN};
      // Waits at most 50 milliseconds at a time, so a request to stop is noticed soon even if
      // nobody connects.
      if (::poll(&listening, 1, 50) <= 0) continue;
      const int peer = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) continue;
      // Keeps the connection open until the gate is destroyed, so the client has to judge the
      // bytes and not a hang-up.
      _peers.push_back(peer);
      [[maybe_unused]] const auto written = ::write(peer, _answer.data(), _answer.size());
    }
  }

  std::string _answer;
  int _socket = -1;
  int _port = 0;
  std::vector<int> _peers;
  std::jthread _thread;
};

class GateJourney : public LoginJourney {
protected:
  void SetUp() override {
    // The gate is a real socket served by another thread, so simulated time would run apart from
    // it.
    game.line = &_line;
    game.keepsRealTime = true;
  }
  // _line is destroyed before the base class's game, which holds its address, so the game is
  // closed here first.
  void TearDown() override { game.close(); }

  shell::TcpTransport _line;
};

TEST_F(GateJourney, AGateThatAnswersWhatNoClientCouldReadIsReportedAndLeavesTheWayOpen) {
  struct Case {
    std::string name;
    std::string bytes;
    const char* text;
  };
  // The cases fail one layer deeper each time: no frame at all, a proper frame with the unknown id
  // 4242, and a known id whose body cannot be decoded. In that body every 0xff byte announces
  // another one, and the data ends before the number does.
  const Case cases[] = {
      // The line itself is cut, as with a server that cannot be reached.
      {"not a frame", "HTTP/1.1 400 Bad Request\r\n\r\n", "connect_fail"},
      {"an unknown message", base::Frame{.messageId = 4242}.encode(), "gate_answer_unreadable"},
      {"a gate answer that does not decode",
       base::Frame{.messageId = PbMsgId<proto::ValidGateServerInformation>, .body = "\xff\xff\xff\xff"}
           .encode(),
       "gate_answer_unreadable"},
  };
  for (const auto& [name, bytes, text] : cases) {
    SCOPED_TRACE(name);
    const HostileGate gate(bytes);
    base::writeFileAtomically(
        game.writableFolder() / "version",
        fmt::format(R"({{"netConfig": [{{"name": "Here", "area": 1, "ip": "127.0.0.1", "port": {}}}]}})",
                    gate.port()));
    game.close();
    reachLoginScreen();
    // Only the first round has to make an account; later rounds find it stored.
    if (!account().getIsRegisted()) makeTemporaryAccount();
    game.enterGame();
    game.waitUntil([] { return !runningScene().isLoading(); }, 5, "an end to the spinner");
    // The two unreadable answers share one picture, and the cut line takes none.
    confirm(text, std::string(text) == "connect_fail" ? "" : "gate-garbage");
    // The player is back at the title and can try again.
    EXPECT_TRUE(game.shows("btnEnter"));
  }
}

}  // namespace
}  // namespace client
