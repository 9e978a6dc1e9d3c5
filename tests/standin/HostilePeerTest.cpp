#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "base/Frame.h"
#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "schema/Messages.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/front/HttpFront.h"
#include "standin/front/SocketFront.h"
#include "support/base/Folders.h"
#include "support/standin/StandinHost.h"
#include "support/standin/StandinProcess.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

std::string pingBytes(size_t padding = 0) {
  proto::PingPong ping;
  ping.set_information(std::string(padding, 'x'));
  return base::Frame{schema::PbMsgId<proto::PingPong>, 0, ping.SerializeAsString()}.encode();
}

// A bare socket that behaves as badly as a test tells it to. Every wait is bounded.
class Peer {
public:
  explicit Peer(int port, int receiveBuffer = 0) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _isConnected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  // From another address of the loopback network, 127.0.0.`host`, as another machine's client would come.
  Peer(int port, uint8_t host) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in source{.sin_family = AF_INET};
    source.sin_addr.s_addr = htonl(INADDR_LOOPBACK & 0xffffff00u) | htonl(host);
    _isConnected = ::bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 && connect(port);
  }
  // Connects later, so that it needs no new descriptor then.
  Peer() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {}
  Peer(const Peer&) = delete;
  ~Peer() { ::close(_socket); }

  bool connect(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }

  // False once the server has cut the connection, or the bytes would not go within the time.
  bool send(std::string_view bytes, std::chrono::milliseconds within = 2s) {
    const auto deadline = Steady::now() + within;
    while (!bytes.empty()) {
      pollfd ready{.fd = _socket, .events = POLLOUT};
      if (::poll(&ready, 1, 50) < 0 || (ready.revents & (POLLERR | POLLHUP))) return false;
      if (ready.revents & POLLOUT) {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) return false;
        if (sent > 0) bytes.remove_prefix(static_cast<size_t>(sent));
      }
      if (Steady::now() > deadline) return false;
    }
    return true;
  }

  // Reads what comes, for at most the time: whether any bytes came, and whether the server hung up.
  struct Heard {
    size_t bytes = 0;
    bool isClosed = false;
  };
  // The peer's side of the connection ends; it still hears.
  void stopSending() { ::shutdown(_socket, SHUT_WR); }

  Heard listen(std::chrono::milliseconds within) {
    Heard heard;
    const auto deadline = Steady::now() + within;
    while (Steady::now() < deadline && !heard.isClosed) {
      pollfd ready{.fd = _socket, .events = POLLIN};
      if (::poll(&ready, 1, 20) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
      if (count > 0) heard.bytes += static_cast<size_t>(count);
      heard.isClosed = count == 0 || (count < 0 && errno != EAGAIN);
    }
    return heard;
  }

  bool isConnected() const { return _isConnected; }

  size_t pingAndListen(std::chrono::milliseconds within = 200ms) {
    return send(pingBytes()) ? listen(within).bytes : 0;
  }

  // The server's word, or nothing when the connection closed first or nothing came within a moment.
  std::optional<proto::LoginResult::State> tryLogIn(const support::StandinHost::Pass& pass) {
    proto::Login login;
    login.set_property(proto::Login::Force);
    login.set_name(pass.user);
    login.set_key(pass.key);
    login.set_sign(pass.sign);
    const auto result = ask<proto::LoginResult>(login);
    return result ? std::optional(result->state()) : std::nullopt;
  }
  // Whether the game let it in within a moment.
  bool logIn(const support::StandinHost::Pass& pass) { return tryLogIn(pass) == proto::LoginResult::Ok; }

  std::optional<proto::FastCreatePlayerResult::Result> makeGuest() {
    const auto result = ask<proto::FastCreatePlayerResult>(proto::FastCreatePlayer());
    return result ? std::optional(result->result()) : std::nullopt;
  }

  template <class M>
  bool sendMessage(const M& message) {
    return send(base::Frame{schema::PbMsgId<M>, 0, message.SerializeAsString()}.encode());
  }

  // Sends the request and waits a moment for the reply, passing over whatever else comes.
  template <class Reply, class M>
  std::optional<Reply> ask(const M& request, std::chrono::milliseconds within = 2s) {
    if (!sendMessage(request)) return std::nullopt;
    const auto deadline = Steady::now() + within;
    while (Steady::now() < deadline) {
      pollfd ready{.fd = _socket, .events = POLLIN};
      if (::poll(&ready, 1, 20) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
      if (count == 0 || (count < 0 && errno != EAGAIN)) return std::nullopt;
      if (count > 0) _reader.append({buffer, static_cast<size_t>(count)});
      while (const auto frame = _reader.next()) {
        Reply reply;
        if (frame->messageId == schema::PbMsgId<Reply> && reply.ParseFromString(frame->body)) return reply;
      }
    }
    return std::nullopt;
  }

private:
  int _socket;
  bool _isConnected = false;
  base::FrameReader _reader;
};

constexpr standin::SocketLimits kTightLimits{
    .connections = 4, .unsentBytes = 1 << 20, .idle = 400ms, .frame = 400ms, .heldBytes = 256 << 10};

// The stand-in in this process, on sockets and with tight limits, so that the peers need not wait long.
struct HostilePeers : testing::Test {
  HostilePeers() : serving([this] { front.run(host.server()); }) {}
  ~HostilePeers() override {
    front.stop();
    serving.join();
  }

  support::StandinHost host;
  standin::SocketFront front{0, 0, kTightLimits};
  std::thread serving;
};

TEST_F(HostilePeers, SilentAndSlowPeersAreCutOffWhileAnActiveOneStays) {
  Peer silent(front.gamePort());
  Peer slow(front.gamePort());
  Peer active(front.gamePort());
  const std::string ping = pingBytes();
  ASSERT_TRUE(slow.send(ping.substr(0, 4)));

  Peer::Heard heardByActive;
  for (size_t sent = 4; sent < ping.size(); ++sent) {
    slow.send(ping.substr(sent, 1));
    active.send(ping);
    heardByActive.bytes += active.listen(100ms).bytes;
  }
  EXPECT_TRUE(silent.listen(500ms).isClosed);
  EXPECT_TRUE(slow.listen(500ms).isClosed);
  EXPECT_TRUE(active.send(ping));
  const Peer::Heard last = active.listen(200ms);
  EXPECT_FALSE(last.isClosed);
  EXPECT_GT(heardByActive.bytes + last.bytes, ping.size());
}

// Peers that log in keep their places; a peer that has not yet makes room for a newcomer, and goes anyway
// once its time to log in is over, however busily it pings.
struct HeldDoor : testing::Test {
  static constexpr standin::SocketLimits kLimits{.connections = 4, .login = 600ms};

  HeldDoor() {
    for (int i = 0; i < 6; ++i) passes.push_back(host.passFor(host.createAccount(support::players::fresh())));
    serving = std::thread([this] { front.run(host.server()); });
  }
  ~HeldDoor() override {
    front.stop();
    serving.join();
  }

  support::StandinHost host;
  std::vector<support::StandinHost::Pass> passes;
  standin::SocketFront front{0, 0, kLimits};
  std::thread serving;
};

TEST_F(HeldDoor, PeersThatNeverLogInGiveWayToPlayers) {
  Peer first(front.gamePort());
  ASSERT_TRUE(first.logIn(passes[0]));
  std::vector<std::unique_ptr<Peer>> idlers;
  for (int i = 0; i < 3; ++i) idlers.push_back(std::make_unique<Peer>(front.gamePort()));
  for (auto& idler : idlers) ASSERT_GT(idler->pingAndListen(), 0u);

  Peer second(front.gamePort());
  EXPECT_TRUE(second.logIn(passes[1])) << "the oldest idler makes room";
  EXPECT_TRUE(idlers[0]->listen(200ms).isClosed);
  for (int round = 0; round < 8; ++round) {
    for (auto* peer : {&first, &second, idlers[1].get(), idlers[2].get()}) peer->pingAndListen(50ms);
  }
  EXPECT_TRUE(idlers[1]->listen(50ms).isClosed) << "pings do not make up for a login";
  EXPECT_TRUE(idlers[2]->listen(50ms).isClosed);
  EXPECT_GT(first.pingAndListen(), 0u);
  EXPECT_GT(second.pingAndListen(), 0u);
}

// The game takes a bare close for a lost connection and comes straight back; told that the server is full,
// it stops and says so.
TEST_F(HeldDoor, PastTheCapOfPlayersANewcomerIsToldTheServerIsFullUntilAPlaceFrees) {
  std::vector<std::unique_ptr<Peer>> players;
  for (int i = 0; i < kLimits.connections; ++i) {
    players.push_back(std::make_unique<Peer>(front.gamePort()));
    ASSERT_TRUE(players.back()->logIn(passes[i]));
  }
  Peer turnedAway(front.gamePort());
  EXPECT_EQ(turnedAway.tryLogIn(passes[kLimits.connections]), proto::LoginResult::ServerPlayerFull);
  EXPECT_TRUE(turnedAway.listen(300ms).isClosed);
  Peer guestTurnedAway(front.gamePort());
  EXPECT_EQ(guestTurnedAway.makeGuest(), proto::FastCreatePlayerResult::ServerPlayerFull);
  Peer silentTurnedAway(front.gamePort());
  EXPECT_TRUE(silentTurnedAway.listen(3s).isClosed) << "one that does not log in is not kept waiting";

  // The place frees once the server has seen the hang-up, which may take a moment on a busy machine.
  players.pop_back();
  bool isAdmitted = false;
  for (int attempt = 0; attempt < 20 && !isAdmitted; ++attempt) {
    Peer newcomer(front.gamePort());
    isAdmitted = newcomer.logIn(passes[kLimits.connections]);
  }
  EXPECT_TRUE(isAdmitted);
}

// The stand-in's own places, 200 to a port, filled by clients that a hostile peer runs.
struct FullDoor : testing::Test {
  static constexpr int kPlaces = standin::SocketLimits().connections;

  // With passes for as many other players.
  explicit FullDoor(int players = 0) {
    pass = host.passFor(host.createAccount(support::players::fresh()));
    for (int i = 0; i < players; ++i)
      others.push_back(host.passFor(host.createAccount(support::players::fresh())));
    serving = std::thread([this] { front.run(host.server()); });
  }
  ~FullDoor() override {
    front.stop();
    serving.join();
  }

  support::StandinHost host;
  support::StandinHost::Pass pass;
  std::vector<support::StandinHost::Pass> others;
  // Time enough to log in for the slowest of the test's peers, so that none is cut off for want of one.
  standin::SocketFront front{0, 0, {.login = 60s}};
  std::thread serving;
};

// A peer asks for a guest on every place, and pings to keep them, from one address or from as many
// addresses of the loopback network as there are places: only a few guests come of it, and a player comes in
// all the same.
TEST_F(FullDoor, GuestsFromOneMachineCannotHoldTheDoor) {
  constexpr int kGuests = standin::AccountCentre::kGuestsAnHour;
  for (const bool isFromManyAddresses : {false, true}) {
    SCOPED_TRACE(isFromManyAddresses ? "many addresses" : "one address");
    // The second case comes from the machine of the first, whose guests it has already made.
    const int guests = isFromManyAddresses ? 0 : kGuests;
    std::vector<std::unique_ptr<Peer>> peers;
    std::map<std::optional<proto::FastCreatePlayerResult::Result>, int> results;
    for (int i = 0; i < kPlaces; ++i) {
      peers.push_back(isFromManyAddresses
                          ? std::make_unique<Peer>(front.gamePort(), static_cast<uint8_t>(2 + i))
                          : std::make_unique<Peer>(front.gamePort()));
      ASSERT_TRUE(peers.back()->isConnected()) << "peer " << i;
      ++results[peers.back()->makeGuest()];
      peers.back()->pingAndListen(0ms);
    }
    EXPECT_EQ(results[proto::FastCreatePlayerResult::Ok], guests);
    EXPECT_EQ(results[proto::FastCreatePlayerResult::ServerPlayerFull], kPlaces - guests);

    Peer player(front.gamePort());
    EXPECT_EQ(player.tryLogIn(pass), proto::LoginResult::Ok);
  }
}

// Players from as many addresses as there are places fill the door, as they may; once they have all logged
// out, staying and pinging, they hold it no longer: a place is a player's who is logged in, not who once was.
struct FullDoorOfPlayers : FullDoor {
  FullDoorOfPlayers() : FullDoor(kPlaces) {}
};

TEST_F(FullDoorOfPlayers, PlayersWhoLoggedOutHoldNoPlace) {
  std::vector<std::unique_ptr<Peer>> peers;
  for (int i = 0; i < kPlaces; ++i) {
    peers.push_back(std::make_unique<Peer>(front.gamePort(), static_cast<uint8_t>(2 + i)));
    ASSERT_TRUE(peers.back()->isConnected()) << "peer " << i;
    ASSERT_TRUE(peers.back()->logIn(others[i])) << "peer " << i;
  }
  {
    Peer player(front.gamePort());
    EXPECT_EQ(player.tryLogIn(pass), proto::LoginResult::ServerPlayerFull);
  }

  for (auto& peer : peers) peer->sendMessage(proto::Logout());
  for (auto& peer : peers) {
    peer->pingAndListen(0ms);
    ASSERT_FALSE(peer->listen(5ms).isClosed) << "all stay connected";
  }
  Peer player(front.gamePort());
  EXPECT_EQ(player.tryLogIn(pass), proto::LoginResult::Ok);
  EXPECT_TRUE(peers.front()->listen(500ms).isClosed) << "the oldest made room";
}

// Half-sent messages of several peers together may hold only so much; the peer that would pass it goes.
TEST_F(HostilePeers, HalfSentMessagesHoldBoundedMemoryAndTime) {
  const std::string ping = pingBytes(200 << 10);
  const std::string_view half = std::string_view(ping).substr(0, 150 << 10);
  Peer first(front.gamePort());
  Peer second(front.gamePort());
  ASSERT_TRUE(first.send(half));
  std::this_thread::sleep_for(50ms);
  second.send(half);
  EXPECT_TRUE(second.listen(200ms).isClosed);
  EXPECT_FALSE(first.listen(50ms).isClosed);
  EXPECT_TRUE(first.listen(500ms).isClosed);
}

// With every descriptor taken, accepting fails; the server waits between tries instead of spinning, and
// lets the waiting client in once descriptors are free again.
TEST_F(HostilePeers, AcceptingPausesWhileDescriptorsRunOut) {
  Peer waiting;
  rlimit original{};
  getrlimit(RLIMIT_NOFILE, &original);
  rlimit tight = original;
  tight.rlim_cur = std::min<rlim_t>(original.rlim_cur, 512);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::vector<int> taken;
  for (int descriptor; (descriptor = ::dup(0)) >= 0;) taken.push_back(descriptor);

  ASSERT_TRUE(waiting.connect(front.gatePort()));
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  std::this_thread::sleep_for(1s);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  for (const int descriptor : taken) ::close(descriptor);
  setrlimit(RLIMIT_NOFILE, &original);

  const auto cpu = [](const rusage& usage) {
    const auto time = [](timeval t) {
      return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
  };
  EXPECT_LT(cpu(after) - cpu(before), 200ms);
  EXPECT_GT(waiting.listen(3s).bytes, 0u);
}

// Each slow peer sends a line of its request now and then, as a client trickling out its headers would.
TEST(StandinWeb, SlowPeersNeitherStarveTheSiteNorStay) {
  constexpr int kSlowPeers = 16;
  constexpr int kLines = 10;
  support::StandinHost host;
  const standin::WebSite site(host.server().centre(), R"({"news": []})");
  const standin::HttpFront front(site, 0, {.connections = 40, .workers = 20, .request = 500ms});

  std::vector<std::unique_ptr<Peer>> slow;
  for (int i = 0; i < kSlowPeers; ++i) {
    slow.push_back(std::make_unique<Peer>(front.port()));
    slow.back()->send("GET /notice/news.json HTTP/1.1\r\n");
  }
  Peer good(front.port());
  good.send("GET /notice/news.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  const Peer::Heard answer = good.listen(1s);
  EXPECT_GT(answer.bytes, 0u);

  int closed = 0;
  for (int line = 0; line < kLines; ++line) {
    for (auto& peer : slow) peer->send("X-Slow: " + std::to_string(line) + "\r\n", 50ms);
    std::this_thread::sleep_for(100ms);
  }
  for (auto& peer : slow) closed += peer->listen(50ms).isClosed ? 1 : 0;
  EXPECT_EQ(closed, kSlowPeers);
}

// As many peers as there are places, each sending its headers a line at a time: a request of the game's is
// answered at once all the same, and the slow peers hold no worker.
TEST(StandinWeb, ASlowlorisOfEveryPlaceHoldsUpNoRequest) {
  support::StandinHost host;
  const standin::WebSite site(host.server().centre(), R"({"news": []})");
  const standin::HttpFront front(site, 0, {.connections = 64, .workers = 32, .request = 5s});
  std::vector<std::unique_ptr<Peer>> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<Peer>(front.port()));
    slow.back()->send("POST /account/temporary HTTP/1.1\r\n");
  }
  std::this_thread::sleep_for(100ms);
  for (int round = 0; round < 3; ++round) {
    Peer good(front.port());
    const auto asked = Steady::now();
    good.send("GET /notice/news.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const Peer::Heard answer = good.listen(1s);
    EXPECT_GT(answer.bytes, 0u) << "round " << round;
    EXPECT_LT(Steady::now() - asked, 2s);
    for (auto& peer : slow) peer->send("X-Slow: 1\r\n", 10ms);
  }
}

// A body is whole only at its last chunk, or when a peer that gave no length stops sending: a peer that is
// still sending one holds no worker, and the request that follows it is answered at once.
TEST(StandinWeb, AHalfSentBodyHoldsNoWorker) {
  support::StandinHost host;
  const standin::WebSite site(host.server().centre(), R"({"news": []})");
  const standin::HttpFront front(site, 0, {.connections = 8, .workers = 1, .request = 5s});
  const std::string chunked = "POST /account/temporary HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (const std::string& halfSent :
       {chunked, chunked + "2\r\n{", chunked + "2\r\n{}\r\n", chunked + "2\r\n{}\r\n0\r\n",
        std::string("POST /account/temporary HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n{}")}) {
    Peer slow(front.port());
    slow.send(halfSent);
    std::this_thread::sleep_for(50ms);
    Peer good(front.port());
    const auto asked = Steady::now();
    good.send("GET /notice/news.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_GT(good.listen(2s).bytes, 0u) << halfSent;
    EXPECT_LT(Steady::now() - asked, 1s) << halfSent;
  }
  Peer whole(front.port());
  whole.send(chunked + "2\r\n{}\r\n0\r\n\r\n");
  EXPECT_GT(whole.listen(1s).bytes, 0u);
  Peer closing(front.port());
  closing.send("POST /account/temporary HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n{}");
  closing.stopSending();
  EXPECT_GT(closing.listen(1s).bytes, 0u) << "a peer that stopped sending is answered";
}

long residentKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// The real program, whose memory is its own to measure.
TEST(StandinMemory, StaysBoundedAgainstAClientThatNeverReads) {
  constexpr int kPings = 96;
  constexpr size_t kPingBytes = 1 << 20;
  constexpr long kMostGrowthKilobytes = 64 << 10;
  // Under the address sanitizer, freed memory is held back for a while; here it would hide what is live.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
  const support::TempFolder folder;
  support::StandinProcess server(folder.path());
  Peer greedy(server.gamePort(), 4096);
  ASSERT_TRUE(greedy.isConnected());
  const long before = residentKilobytes(server.pid());

  const std::string ping = pingBytes(kPingBytes);
  int sent = 0;
  while (sent < kPings && greedy.send(ping)) ++sent;
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(sent, kPings) << "the server took every message and kept every reply";
  EXPECT_LT(residentKilobytes(server.pid()) - before, kMostGrowthKilobytes);
}

}  // namespace
