/*
 * Runs the game server inside the test, behind the client's transport and HTTP, on a clock that
 * tick and setTime move. A frame from a link goes through receive to that link's session in
 * _sessions. Answers come back through post, which queues them with a due time, and deliverDue
 * passes them to the transport once the clock gets there. Tests change the server's world through
 * editWorld, and restart replaces the server while the host keeps its clock and data folder.
 */
#include "support/standin/StandinHost.h"

#include <cstdlib>
#include <fstream>

#include "base/Files.h"
#include "protocol/login.pb.h"
#include "schema/PbRegist.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/notice/Notices.h"
#include "standin/recharge/Recharge.h"

namespace support {
namespace {

using Outcome = standin::Server::Outcome;

// Needs an entry for every outcome but Handled, because receive looks them up with at(), which
// throws for a missing one.
const std::map<Outcome, std::string_view> kComplaints = {{Outcome::Unanswered, "no answer"},
                                                         {Outcome::NoHandler, "no handler"},
                                                         {Outcome::NotLoggedIn, "no login"},
                                                         {Outcome::Malformed, "malformed"},
                                                         {Outcome::Failed, "failed"}};

// With TRELVONIC_RECORD_TRAFFIC set to a folder, every frame either way is added to "requests" or "replies"
// there, as the fuzz targets read messages: 4 bytes of id, 2 of length, the body.
void record(const char* direction, const base::Frame& frame) {
  // Read once per process, at the first frame, so later changes of the variable have no effect.
  static const char* const folder = std::getenv("TRELVONIC_RECORD_TRAFFIC");
  constexpr size_t kLongestBody = 0xffff;
  // A longer body would not fit the two bytes of length and would spoil the reading of all frames
  // after it.
  if (!folder || frame.body.size() > kLongestBody) return;
  std::string bytes;
  // The highest byte goes first: a body of 300 bytes gets the length bytes 1 and 44.
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(frame.messageId >> shift);
  for (const int shift : {8, 0}) bytes += static_cast<char>(frame.body.size() >> shift);
  // Opened anew for each frame in append mode, so each is on file when the statement ends. The
  // folder must exist, since a stream does not create it.
  std::ofstream(std::filesystem::path(folder) / direction, std::ios::binary | std::ios::app)
      << bytes << frame.body;
}

std::string nameOf(int messageId) {
  const auto& names = schema::PbRegist::namesById();
  return names.contains(messageId) ? std::string(names.at(messageId)) : std::to_string(messageId);
}

}  // namespace

StandinHost::StandinHost(int64_t startTime)
    : _time(startTime), _news(base::readFile(contentFolder() / standin::WebSite::kNewsFile)) {
  // The tables are shared by the process: a host loads and owns them only if none are loaded yet.
  // This comes before start, so that the server finds them.
  if (!schema::AllConfig::find()) {
    _tables = std::make_unique<schema::AllConfig>();
    _tables->init(base::Files(contentFolder()), "config", "all_config_data.data", "mapping_id_data.data");
  }
  start();
}

StandinHost::~StandinHost() = default;

void StandinHost::tick(double seconds) {
  // The clock moves first, so that the server's tick and the delivery both see the new time.
  // Letters are delivered even while the server is stopped.
  _time += seconds;
  if (_server) _server->tick();
  deliverDue();
}

void StandinHost::setTime(int64_t time) {
  _time = time;
  // Nothing is delivered here: replies that the jump makes due go out at the next tick, post or
  // releaseReplies.
  if (_server) _server->announceTime();
}

StandinHost::Account StandinHost::createAccount(const players::Preset& preset) {
  ++_accounts;
  Account account{fmt::format("lord{}@example.com", _accounts), fmt::format("open-sesame-{}", _accounts)};
  // Signed up first, because userOf below looks the account up by the same name and password.
  _server->centre().signUp({account.name, account.password});
  editWorld([&](standin::Game& game) {
    standin::Player& player = game.createPlayer(_server->centre().userOf({account.name, account.password}));
    preset.prepare(player);
    account.playerId = player.id();
  });
  return account;
}

StandinHost::Pass StandinHost::passFor(const Account& account) {
  auto& centre = _server->centre();
  const auto pass = centre.redeem(centre.logIn({account.name, account.password}));
  return {pass.user, pass.key, pass.sign};
}

const standin::Player& StandinHost::player(int64_t id) { return _server->game().players().at(id); }

void StandinHost::edit(int64_t playerId, const players::Edit& edit) {
  editWorld([&](standin::Game& game) { edit(game.players().at(playerId)); });
}

void StandinHost::editWorld(const std::function<void(standin::Game&)>& edit) {
  standin::Game& game = _server->game();
  // A failed transaction becomes an exception, so a test cannot go on with a world that it did not
  // get.
  if (!game.transact([&] { edit(game); })) throw std::runtime_error("the edit failed; see the log");
}

void StandinHost::announce(const std::string& text) {
  editWorld([&](standin::Game& game) { game.feature<standin::Notices>().announce(text); });
}

void StandinHost::logInElsewhere(const Account& account) {
  const Pass pass = passFor(account);
  proto::Login login;
  login.set_property(login.Force);
  login.set_name(pass.user);
  login.set_key(pass.key);
  login.set_sign(pass.sign);
  // This session belongs to no link, so it is not in _sessions. It ignores its replies and lasts
  // just long enough for the login.
  const auto session = _server->open({[](const base::Frame&) {}, [] {}});
  _server->receive(session, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
  _server->close(session);
}

void StandinHost::sendRaw(int64_t playerId, base::Frame frame) {
  const auto session = _server->game().sessions().sessionOf(playerId);
  // Looks up the link by its session, as the map runs the other way. If the player has no link
  // here, nothing is sent. Going through post means that delay and holding apply to raw frames
  // too.
  for (const auto& [link, open] : _sessions) {
    if (session == open) return post(link, std::move(frame));
  }
}

void StandinHost::releaseReplies() {
  _isHolding = false;
  deliverDue();
}

// The loop counts on each drop to reach the close callback set in start, which takes the link out
// of _sessions.
void StandinHost::dropConnections() {
  while (!_sessions.empty()) transport.drop(_sessions.begin()->first);
}

void StandinHost::stop() {
  // The ports and the HTTP handler go first, because their callbacks use _server.
  transport.stopListening(standin::kDefaultGatePort);
  transport.stopListening(standin::kDefaultGamePort);
  http.server = nullptr;
  _server.reset();
}

void StandinHost::start() {
  // The server asks for the time through the lambda, so it follows the host's clock. The folder
  // belongs to the host, so a restarted server gets the same one.
  _server = std::make_unique<standin::Server>(
      standin::Options{.dataFolder = _folder.path(), .now = [this] { return now(); }, .isThrowaway = true});
  // The gate sends its answer as soon as a link opens and ignores whatever the link sends.
  transport.listen(standin::kDefaultGatePort,
                   {[this](shell::LinkId link) { transport.reply(link, _server->gateAnswer()); },
                    [](shell::LinkId, const base::Frame&) {}, [](shell::LinkId) {}});
  // On closing, extract finds and removes the session in one step. The link must have gone through
  // accept, since an empty node has no mapped value.
  transport.listen(standin::kDefaultGamePort,
                   {std::bind_front(&StandinHost::accept, this), std::bind_front(&StandinHost::receive, this),
                    [this](shell::LinkId link) { _server->close(_sessions.extract(link).mapped()); }});
  http.server = std::bind_front(&StandinHost::serve, this);
}

void StandinHost::restart() {
  stop();
  start();
}

void StandinHost::accept(shell::LinkId link) {
  // The callbacks hold the link and not the session, so the server can answer while open is still
  // running, before the map has its entry.
  _sessions[link] = _server->open({[this, link](const base::Frame& frame) { post(link, frame); },
                                   [this, link] { post(link, std::nullopt); }, _peer});
}

void StandinHost::receive(shell::LinkId link, const base::Frame& frame) {
  // A silent host drops the frame before it is recorded or counted, and the server never sees it.
  if (_isSilent) return;
  record("requests", frame);
  ++_heard[frame.messageId];
  const Outcome outcome = _server->receive(_sessions.at(link), frame);
  if (outcome != Outcome::Handled) {
    _unanswered.push_back(fmt::format("{}: {}", nameOf(frame.messageId), kComplaints.at(outcome)));
  }
}

void StandinHost::post(shell::LinkId link, std::optional<base::Frame> frame) {
  if (_isSilent) return;
  // Pings skip the delay, the holding and the recording.
  if (frame && frame->messageId == schema::PbMsgId<proto::PingPong>) return transport.reply(link, *frame);
  if (frame) record("replies", *frame);
  // A frame of nullopt means closing the link. It takes its place in the queue, so it cannot
  // overtake replies sent before it. At time 100 with a delay of 2, a letter is due at 102.
  _waiting.push_back({_time + _delay, link, std::move(frame)});
  deliverDue();
}

void StandinHost::deliverDue() {
  // Only the front is looked at, so order holds even if the delay shrinks: a letter due at 110
  // holds back a later one due at 102.
  while (!_isHolding && !_waiting.empty() && _waiting.front().dueTime <= _time) {
    // Taken out before it is sent, so that a call that leads back here through post cannot deliver
    // it twice.
    Letter letter = std::move(_waiting.front());
    _waiting.pop_front();
    if (letter.frame) {
      transport.reply(letter.link, std::move(*letter.frame));
    } else {
      transport.drop(letter.link);
    }
  }
}

shell::HttpResponse StandinHost::serve(const shell::HttpRequest& request) {
  // The search starts after the 8 characters of the scheme, so its slashes are skipped and the
  // path begins at the first slash after the host. The URL must have one.
  const std::string path = request.url.substr(request.url.find('/', std::string_view("https://").size()));
  // Without the news file a GET ends in 404, while a POST is still served, with an empty text for
  // the news.
  if (!request.json && !_news) return {404};
  // Made for each request, so it refers to the server running now, even after a restart.
  const standin::WebSite site(_server->centre(), _news.value_or(""),
                              &_server->game().feature<standin::Recharge>().desk());
  const auto answer = request.json ? site.post(path, *request.json, _peer) : site.get(path);
  return {answer.status, answer.json};
}

}  // namespace support
