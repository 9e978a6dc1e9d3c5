#include "standin/front/SocketFront.h"

#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "standin/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;

constexpr auto kTickInterval = std::chrono::milliseconds(250);
constexpr size_t kReadBytes = 16 << 10;

// One client's socket. It lives for as long as an operation of its own is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(tcp::socket socket, Server& server) : _socket(std::move(socket)), _server(server) {
    std::error_code ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
  }

  void serveGate() {
    send(_server.gateAnswer());
    hangUp();
  }

  // The pending read keeps the connection alive until the session is closed.
  void serveGame() {
    _session = _server.open({[this](const base::Frame& frame) { send(frame); }, [this] { hangUp(); }});
    read();
  }

private:
  void read() {
    _socket.async_read_some(asio::buffer(_input), std::bind_front(&Connection::onRead, shared_from_this()));
  }

  void onRead(std::error_code error, size_t count) {
    _reader.append({_input.data(), count});
    while (const auto frame = _isHangingUp ? std::nullopt : _reader.next()) _server.receive(_session, *frame);
    if (!error && !_reader.isGarbled()) return read();
    _server.close(_session);
    hangUp();
  }

  void send(const base::Frame& frame) {
    _waiting += frame.encode();
    flush();
  }

  // What was sent before still goes out.
  void hangUp() {
    _isHangingUp = true;
    flush();
  }

  void flush() {
    if (!_writing.empty()) return;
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
  SessionId _session = 0;
  std::array<char, kReadBytes> _input;
  base::FrameReader _reader;
  std::string _writing;
  std::string _waiting;
  bool _isHangingUp = false;
};

tcp::acceptor listenOn(asio::io_context& io, int port) {
  try {
    return tcp::acceptor(io, tcp::endpoint(asio::ip::make_address(kLoopback), port));
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
}

void accept(tcp::acceptor& acceptor, Server& server, void (Connection::*serve)()) {
  acceptor.async_accept([&acceptor, &server, serve](std::error_code error, tcp::socket socket) {
    if (!error) std::invoke(serve, std::make_shared<Connection>(std::move(socket), server));
    accept(acceptor, server, serve);
  });
}

void keepTicking(asio::steady_timer& timer, Server& server) {
  timer.expires_after(kTickInterval);
  timer.async_wait([&timer, &server](std::error_code) {
    server.tick();
    keepTicking(timer, server);
  });
}

}  // namespace

struct SocketFront::Loop {
  Loop(int gatePort, int gamePort) : gate(listenOn(io, gatePort)), game(listenOn(io, gamePort)) {}

  asio::io_context io;
  asio::signal_set endSignals{io, SIGINT, SIGTERM};
  asio::steady_timer timer{io};
  tcp::acceptor gate;
  tcp::acceptor game;
};

SocketFront::SocketFront(int gatePort, int gamePort) : _loop(std::make_unique<Loop>(gatePort, gamePort)) {}

SocketFront::~SocketFront() = default;

int SocketFront::gatePort() const { return _loop->gate.local_endpoint().port(); }

int SocketFront::gamePort() const { return _loop->game.local_endpoint().port(); }

void SocketFront::run(Server& server) {
  accept(_loop->gate, server, &Connection::serveGate);
  accept(_loop->game, server, &Connection::serveGame);
  keepTicking(_loop->timer, server);
  _loop->endSignals.async_wait([this](std::error_code, int) { _loop->io.stop(); });
  _loop->io.run();
  server.closeAll();
}

}  // namespace standin
