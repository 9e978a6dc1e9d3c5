#include "standin/front/SocketFront.h"

#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <optional>

#include "base/Log.h"
#include "standin/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;
using Steady = std::chrono::steady_clock;

constexpr auto kTickInterval = std::chrono::milliseconds(250);
constexpr size_t kReadBytes = 16 << 10;
// After a failed accept, most often for want of descriptors: trying again at once would only fail again,
// thousands of times a second.
constexpr auto kFirstPause = std::chrono::milliseconds(50);
constexpr auto kLongestPause = std::chrono::seconds(1);

// One client's socket. It lives for as long as an operation of its own is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(tcp::socket socket, Server& server, const SocketLimits& limits, size_t& heldBytes)
      : _socket(std::move(socket)), _server(server), _limits(limits), _heldBytes(heldBytes) {
    std::error_code ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
    _peer = _socket.remote_endpoint(ignored).address().to_string();
  }
  Connection(const Connection&) = delete;
  ~Connection() { _heldBytes -= _reader.pendingBytes(); }

  void serveGate() {
    send(_server.gateAnswer());
    hangUp();
  }

  // The pending read keeps the connection alive until the session is closed.
  void serveGame() {
    _session = _server.open({[this](const base::Frame& frame) { send(frame); }, [this] { hangUp(); }, _peer});
    read();
  }

  // Its first message is answered with the word for a full server, if it has one, and the connection closed.
  void turnAway() {
    _isTurnedAway = true;
    read();
  }

  // Only while a player is logged in on it: a player who has logged out holds the place no longer.
  bool isLoggedIn() const { return _session != 0 && _server.isLoggedIn(_session); }
  bool isCut() const { return _isCut; }

  void checkDeadlines(Steady::time_point now) {
    if (isLoggedIn()) {
      _waitingSince.reset();
    } else if (!_waitingSince) {
      _waitingSince = now;
    }
    const auto loginTime = _isTurnedAway ? _limits.turnAway : _limits.login;
    if (_waitingSince && now - *_waitingSince > loginTime) {
      base::log::debug("A client that did not log in within {} s is cut off", seconds(loginTime));
      cut();
    } else if (now - _lastFrame > _limits.idle) {
      base::log::debug("A client that sent nothing for {} s is cut off", seconds(_limits.idle));
      cut();
    } else if (_frameBegan && now - *_frameBegan > _limits.frame) {
      base::log::debug("A client that took over {} s to send one message is cut off", seconds(_limits.frame));
      cut();
    }
  }

  // For a newcomer, when every place is taken.
  void makeRoom() {
    base::log::debug("A client that has not logged in makes room for another");
    cut();
  }

  // Once the front stops: the server forgets the session, whose link points here.
  void leave() {
    if (std::exchange(_hasLeft, true) || _session == 0) return;
    _server.close(_session);
  }

private:
  static double seconds(std::chrono::milliseconds span) {
    return std::chrono::duration<double>(span).count();
  }

  void read() {
    _socket.async_read_some(asio::buffer(_input), std::bind_front(&Connection::onRead, shared_from_this()));
  }

  void onRead(std::error_code error, size_t count) {
    if (_heldBytes + count > _limits.heldBytes) {
      base::log::warning("A client is cut off: parts of messages would fill more than {} bytes",
                         _limits.heldBytes);
      cut();
    }
    const size_t held = _reader.pendingBytes();
    if (!_isCut) _reader.append({_input.data(), count});
    const auto now = Steady::now();
    bool hasCompleted = false;
    while (const auto frame = _isHangingUp ? std::nullopt : _reader.next()) {
      hasCompleted = true;
      _lastFrame = now;
      if (!_isTurnedAway) {
        _server.receive(_session, *frame);
        continue;
      }
      if (const auto answer = _server.fullAnswer(*frame)) send(*answer);
      hangUp();
    }
    _heldBytes = _heldBytes - held + _reader.pendingBytes();
    if (_reader.pendingBytes() == 0) {
      _frameBegan.reset();
    } else if (hasCompleted || !_frameBegan) {
      _frameBegan = now;
    }
    if (!error && !_reader.isGarbled() && !_isCut) return read();
    leave();
    hangUp();
  }

  void send(const base::Frame& frame) {
    if (_isCut) return;
    std::string bytes = frame.encode();
    if (_writing.size() + _waiting.size() + bytes.size() > _limits.unsentBytes) {
      base::log::warning("A client that reads none of its replies is cut off");
      return cut();
    }
    _waiting += bytes;
    flush();
  }

  // What was sent before still goes out.
  void hangUp() {
    _isHangingUp = true;
    flush();
  }

  // Nothing more goes out, and the pending operations end at once.
  void cut() {
    if (std::exchange(_isCut, true)) return;
    _isHangingUp = true;
    _waiting.clear();
    std::error_code ignored;
    _socket.close(ignored);
  }

  void flush() {
    if (!_writing.empty() || _isCut) return;
    std::swap(_writing, _waiting);
    if (!_writing.empty()) {
      asio::async_write(_socket, asio::buffer(_writing),
                        std::bind_front(&Connection::onWritten, shared_from_this()));
    } else if (_isHangingUp) {
      std::error_code ignored;
      _socket.shutdown(tcp::socket::shutdown_both, ignored);
    }
  }

  void onWritten(std::error_code error, size_t) {
    _writing.clear();
    if (!error) return flush();
    _waiting.clear();
    hangUp();
  }

  tcp::socket _socket;
  Server& _server;
  const SocketLimits& _limits;
  size_t& _heldBytes;
  SessionId _session = 0;
  std::array<char, kReadBytes> _input;
  base::FrameReader _reader;
  std::string _writing;
  std::string _waiting;
  std::string _peer;
  Steady::time_point _lastFrame = Steady::now();
  // Since the connection opened, or its player logged out; none while a player is logged in.
  std::optional<Steady::time_point> _waitingSince = _lastFrame;
  std::optional<Steady::time_point> _frameBegan;
  bool _isTurnedAway = false;
  bool _isHangingUp = false;
  bool _isCut = false;
  bool _hasLeft = false;
};

tcp::acceptor listenOn(asio::io_context& io, int port) {
  try {
    return tcp::acceptor(io, tcp::endpoint(asio::ip::make_address(kLoopback), port));
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
}

// One listening port and the connections that it let in.
struct Door {
  using Connections = std::vector<std::weak_ptr<Connection>>;

  Door(asio::io_context& io, int port, const SocketLimits& limits, size_t& heldBytes,
       void (Connection::*serve)(), void (Connection::*turnAway)())
      : acceptor(listenOn(io, port)),
        pause(io),
        limits(limits),
        heldBytes(heldBytes),
        serve(serve),
        turnAway(turnAway) {}

  // Those of the list still open, oldest first; the others are forgotten.
  static std::vector<std::shared_ptr<Connection>> present(Connections& list) {
    std::erase_if(list, [](const std::weak_ptr<Connection>& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<Connection>> connections;
    for (const auto& weak : list) {
      if (auto connection = weak.lock()) connections.push_back(std::move(connection));
    }
    return connections;
  }
  std::vector<std::shared_ptr<Connection>> present() { return present(open); }

  void checkDeadlines(Steady::time_point now) {
    for (auto* list : {&open, &turnedAway}) {
      for (const auto& connection : present(*list)) connection->checkDeadlines(now);
    }
  }

  tcp::acceptor acceptor;
  asio::steady_timer pause;
  Steady::duration lastPause{};
  Connections open;
  Connections turnedAway;  // Beyond the places, until they have heard why.
  const SocketLimits& limits;
  size_t& heldBytes;
  void (Connection::*serve)();
  void (Connection::*turnAway)();
};

void accept(Door& door, Server& server);

// A client of a full server hears why, rather than only seeing the connection close: the game would take a
// bare close for a lost connection and come straight back.
void turnAway(Door& door, Server& server, tcp::socket socket) {
  auto present = Door::present(door.turnedAway);
  std::erase_if(present, [](const auto& other) { return other->isCut(); });
  if (std::ssize(present) >= door.limits.turnedAway) {
    base::log::debug("A client is closed: {} are connected and {} are being turned away",
                     door.limits.connections, door.limits.turnedAway);
    return;  // The socket closes as it goes.
  }
  base::log::debug("A client is turned away: {} are connected", door.limits.connections);
  const auto connection =
      std::make_shared<Connection>(std::move(socket), server, door.limits, door.heldBytes);
  door.turnedAway.push_back(connection);
  std::invoke(door.turnAway, *connection);
}

// Peers that connect and never log in would otherwise keep every player out for as long as they stay.
void admit(Door& door, Server& server, tcp::socket socket) {
  auto present = door.present();
  std::erase_if(present, [](const auto& other) { return other->isCut(); });  // Their place is free.
  if (std::ssize(present) >= door.limits.connections) {
    const auto waiting =
        std::ranges::find_if(present, [](const auto& other) { return !other->isLoggedIn(); });
    if (waiting == present.end()) return turnAway(door, server, std::move(socket));
    (*waiting)->makeRoom();
  }
  const auto connection =
      std::make_shared<Connection>(std::move(socket), server, door.limits, door.heldBytes);
  door.open.push_back(connection);
  std::invoke(door.serve, *connection);
}

void pauseAccepting(Door& door, Server& server) {
  door.lastPause = std::clamp<Steady::duration>(door.lastPause * 2, kFirstPause, kLongestPause);
  door.pause.expires_after(door.lastPause);
  door.pause.async_wait([&door, &server](std::error_code error) {
    if (!error) accept(door, server);
  });
}

void accept(Door& door, Server& server) {
  door.acceptor.async_accept([&door, &server](std::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      if (door.lastPause == Steady::duration{})
        base::log::warning("Cannot accept a client: {}", error.message());
      return pauseAccepting(door, server);
    }
    door.lastPause = {};
    admit(door, server, std::move(socket));
    accept(door, server);
  });
}

}  // namespace

struct SocketFront::Loop {
  Loop(int gatePort, int gamePort, SocketLimits limits)
      : limits(limits),
        gate(io, gatePort, this->limits, heldBytes, &Connection::serveGate, &Connection::serveGate),
        game(io, gamePort, this->limits, heldBytes, &Connection::serveGame, &Connection::turnAway) {}

  void keepTicking(Server& server) {
    timer.expires_after(kTickInterval);
    timer.async_wait([this, &server](std::error_code error) {
      if (error) return;
      server.tick();
      const auto now = Steady::now();
      for (Door* door : {&gate, &game}) door->checkDeadlines(now);
      keepTicking(server);
    });
  }

  // Before the context, whose end ends the connections that count in it.
  size_t heldBytes = 0;
  asio::io_context io;
  const SocketLimits limits;
  asio::signal_set endSignals{io, SIGINT, SIGTERM};
  asio::steady_timer timer{io};
  Door gate;
  Door game;
};

SocketFront::SocketFront(int gatePort, int gamePort, SocketLimits limits)
    : _loop(std::make_unique<Loop>(gatePort, gamePort, limits)) {}

SocketFront::~SocketFront() = default;

int SocketFront::gatePort() const { return _loop->gate.acceptor.local_endpoint().port(); }

int SocketFront::gamePort() const { return _loop->game.acceptor.local_endpoint().port(); }

void SocketFront::run(Server& server) {
  accept(_loop->gate, server);
  accept(_loop->game, server);
  _loop->keepTicking(server);
  _loop->endSignals.async_wait([this](std::error_code, int) { _loop->io.stop(); });
  _loop->io.run();
  for (const auto& connection : _loop->game.present()) connection->leave();
  server.closeAll();
}

void SocketFront::stop() { _loop->io.stop(); }

}  // namespace standin
