#pragma once

#include <deque>
#include <memory>

#include "schema/AllConfig.h"
#include "shell/http/MemoryHttp.h"
#include "shell/net/MemoryTransport.h"
#include "support/base/Folders.h"
#include "support/standin/Players.h"

namespace standin {
class Game;
class Server;
}  // namespace standin

namespace support {

// The stand-in server in the test's own process, on a simulated clock. Make it before the client and give
// the client its `transport`; its `http` is the instance of shell::Http. It listens on the default ports,
// and loads the tables unless some are loaded.
class StandinHost {
public:
  // Monday, 2026-03-02, 10:00 on the server's clock.
  static constexpr int64_t kStartTime = 1772416800;

  struct Account {
    std::string name;  // At the account centre.
    std::string password;
    int64_t playerId = 0;
  };
  // What a `Login` carries.
  struct Pass {
    std::string user;
    std::string key;
    std::string sign;
  };

  explicit StandinHost(int64_t startTime = kStartTime);
  ~StandinHost();

  // Call it once a frame.
  void tick(double seconds);
  // Sets the clock, and tells the clients.
  void setTime(int64_t time);
  void skip(int64_t seconds) { setTime(now() + seconds); }
  int64_t now() const { return static_cast<int64_t>(_time); }

  Account createAccount(const players::Preset& preset);
  Pass passFor(const Account& account);
  // Include standin/player/Player.h to look inside.
  const standin::Player& player(int64_t id);
  // The change is stored, and pushed to the player if online.
  void edit(int64_t playerId, const players::Edit& edit);
  void editWorld(const std::function<void(standin::Game&)>& edit);
  // Bytes of no handler's making, as if the game server had sent them to a player who is online.
  void sendRaw(int64_t playerId, base::Frame frame);
  // An operator's text for the ticker.
  void announce(const std::string& text);
  // As another device would, which forces the present session out.
  void logInElsewhere(const Account& account);
  standin::Server& server() { return *_server; }
  const std::filesystem::path& dataFolder() const { return _folder.path(); }

  // Connections stay open, but the game server hears nothing and says nothing.
  void setSilent(bool isSilent) { _isSilent = isSilent; }
  void setReplyDelay(double seconds) { _delay = seconds; }
  // Requests are served, but everything except pings waits until the replies are released.
  void holdReplies() { _isHolding = true; }
  void releaseReplies();
  void dropConnections();
  // While stopped, no port answers. The store is kept.
  void stop();
  void start();
  void restart();
  // The address that the game's connections and requests come from from now on, as those of a client in
  // another process would; none at first, which nothing counts against a machine.
  void setPeer(std::string peer) { _peer = std::move(peer); }
  // Replaces the notice page; nothing makes it a 404.
  void setNews(std::optional<std::string> json) { _news = std::move(json); }

  // Since the last call: "UseItemC2S: no handler", and likewise for no answer, no login, or a failure.
  std::vector<std::string> takeUnanswered() { return std::exchange(_unanswered, {}); }
  // How many of them the game server has heard.
  template <class M>
  int countRequests() {
    return _heard[schema::PbMsgId<M>];
  }
  // Nothing is on its way to a client, except what is held.
  bool isIdle() const { return transport.isIdle() && (_isHolding || _waiting.empty()); }

  shell::MemoryTransport transport;
  shell::MemoryHttp http;

private:
  struct Letter {
    double dueTime;
    shell::LinkId link;
    std::optional<base::Frame> frame;  // Without one the link is dropped.
  };

  void accept(shell::LinkId link);
  void receive(shell::LinkId link, const base::Frame& frame);
  void post(shell::LinkId link, std::optional<base::Frame> frame);
  void deliverDue();
  shell::HttpResponse serve(const shell::HttpRequest& request);

  TempFolder _folder;
  std::unique_ptr<schema::AllConfig> _tables;
  double _time;
  std::unique_ptr<standin::Server> _server;
  std::optional<std::string> _news;
  std::string _peer;
  std::map<shell::LinkId, int> _sessions;
  std::deque<Letter> _waiting;
  std::vector<std::string> _unanswered;
  std::map<int, int> _heard;
  int _accounts = 0;
  double _delay = 0;
  bool _isSilent = false;
  bool _isHolding = false;
};

}  // namespace support
