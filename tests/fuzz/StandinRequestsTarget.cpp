// The stand-in's game server as a logged-in player's client reaches it: every message goes through the
// dispatch that the socket front uses, and after each the player's record must still hold together.
#include "fuzz/PlayerRules.h"
#include "fuzz/Records.h"
#include "fuzz/Targets.h"
#include "protocol/login.pb.h"
#include "schema/Messages.h"
#include "standin/Server.h"
#include "standin/player/Player.h"
#include "support/standin/StandinHost.h"

namespace {

constexpr int kRunsPerHost = 5000;

// One veteran, logged in once and again only when a message has logged them out. A fresh host now and then
// keeps the store and the record from growing without end over millions of runs.
struct World {
  World() : account(host.createAccount(support::players::veteran())) { logIn(); }

  void logIn() {
    const auto pass = host.passFor(account);
    proto::Login login;
    login.set_name(pass.user);
    login.set_key(pass.key);
    login.set_sign(pass.sign);
    if (session) host.server().close(session);
    session = host.server().open({[](const base::Frame& reply) {
                                    fuzz::check(reply.body.size() <= base::Frame::kMaxBodyBytes,
                                                "a reply too long for a frame");
                                  },
                                  [] {}});
    host.server().receive(session, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
    fuzz::check(player().isOnline(), "the player could not log in");
  }
  const standin::Player& player() { return host.player(account.playerId); }

  support::StandinHost host;
  support::StandinHost::Account account;
  standin::SessionId session = 0;
  int runs = 0;
};

std::unique_ptr<World> world;

}  // namespace

TRELVONIC_FUZZ_TARGET("standin-requests") {
  // A fresh host, and a fresh login after a message logged the player out, are no input's doing.
  if (++world->runs > kRunsPerHost)
    fuzz::uncounted([] {
      world.reset();
      world = std::make_unique<World>();
    });
  if (!world->player().isOnline()) fuzz::uncounted([] { world->logIn(); });
  fuzz::checkPlayer(world->player());

  for (const auto& record : fuzz::records(input)) {
    world->host.server().receive(world->session,
                                 {record.messageId, world->account.playerId, std::string(record.body)});
    fuzz::checkPlayer(world->player());
  }
  // Whatever waits for the clock, such as regeneration, comes due.
  world->host.tick(1);
  fuzz::checkPlayer(world->player());
}

TRELVONIC_FUZZ_PREPARE("standin-requests") { world = std::make_unique<World>(); }
