// The stand-in's game server as a logged-in player's client reaches it: every message goes through the
// dispatch that the socket front uses, and after each the player's record must still hold together.
#include <set>

#include "fuzz/Records.h"
#include "fuzz/Targets.h"
#include "protocol/login.pb.h"
#include "schema/Messages.h"
#include "standin/Server.h"
#include "standin/player/Player.h"
#include "support/standin/StandinHost.h"

namespace {

constexpr int kRunsPerHost = 5000;

void check(bool holds, std::string_view rule) {
  if (!holds) fuzz::fail(rule);
}

// What every handler must leave true of a player, whatever it was asked.
void checkPlayer(const standin::Player& player) {
  const proto::SyncCommon& common = player.common();
  for (const int64_t amount : {common.money(), common.point(), common.coin(), common.loyalty(),
                               common.jianghun(), common.rank_point(), common.guild_point(),
                               common.bable_point(), common.experience(), int64_t{common.vip_exp()}}) {
    check(amount >= 0, "a currency or experience fell below zero");
  }
  check(common.level() >= 1, "the player's level fell below 1");

  std::set<int> items;
  for (const auto& item : player.state().item().item()) {
    check(item.count() > 0, "an item is kept with no count");
    check(items.insert(item.id()).second, "two items share an id");
  }
  std::map<int, const proto::Equipment*> equipment;
  for (const auto& piece : player.state().equipment().equipment()) {
    check(equipment.emplace(piece.id(), &piece).second, "two pieces of equipment share an id");
    check(piece.level() >= 1, "a piece of equipment fell below level 1");
  }
  std::set<int> cards;
  for (const auto& card : player.state().card().card())
    check(cards.insert(card.id()).second, "two cards share an id");
  for (const auto& [id, piece] : equipment) {
    check(piece->card_id() == 0 || cards.contains(piece->card_id()),
          "equipment is worn by a card that is gone");
  }
  for (const auto& card : player.state().card().card()) {
    for (const int worn : {card.weapon(), card.armor(), card.adornment()}) {
      check(worn == 0 || (equipment.contains(worn) && equipment.at(worn)->card_id() == card.id()),
            "a card wears equipment that is not its own");
    }
  }
}

// One veteran, logged in once and again only when a message has logged them out. A fresh host now and then
// keeps the store and the record from growing without end over millions of runs.
struct World {
  World() : account(host.createAccount(support::players::veteran())) {}

  void logIn() {
    const auto pass = host.passFor(account);
    proto::Login login;
    login.set_name(pass.user);
    login.set_key(pass.key);
    login.set_sign(pass.sign);
    if (session) host.server().close(session);
    session = host.server().open({[](const base::Frame& reply) {
                                    check(reply.body.size() <= base::Frame::kMaxBodyBytes,
                                          "a reply too long for a frame");
                                  },
                                  [] {}});
    host.server().receive(session, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
    check(player().isOnline(), "the player could not log in");
  }
  const standin::Player& player() { return host.player(account.playerId); }

  support::StandinHost host;
  support::StandinHost::Account account;
  standin::SessionId session = 0;
  int runs = 0;
};

}  // namespace

TRELVONIC_FUZZ_TARGET("standin-requests") {
  static std::unique_ptr<World> world;
  if (!world || ++world->runs > kRunsPerHost) {
    world.reset();
    world = std::make_unique<World>();
  }
  if (!world->session || !world->player().isOnline()) world->logIn();
  checkPlayer(world->player());

  for (const auto& record : fuzz::records(input)) {
    world->host.server().receive(world->session,
                                 {record.messageId, world->account.playerId, std::string(record.body)});
    checkPlayer(world->player());
  }
  // Whatever waits for the clock, such as regeneration, comes due.
  world->host.tick(1);
  checkPlayer(world->player());
}
