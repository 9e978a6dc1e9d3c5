#include <gmock/gmock.h>

#include "base/Files.h"
#include "standin/Server.h"
#include "standin/player/Player.h"
#include "standin/recharge/Recharge.h"
#include "standin/storage/Database.h"
#include "support/base/Folders.h"
#include "support/standin/StandinHost.h"

namespace standin {
namespace {

using testing::HasSubstr;

// Only a store that is not there at all may begin a new world; an empty one lost its world.
TEST(StandinDatabase, OpensAMissingFileButRefusesAnEmptyOrDamagedOne) {
  const support::TempFolder folder;
  const auto file = folder.path() / "game.sqlite";
  {
    Database fresh(file, false);
    fresh.run("CREATE TABLE world (id INTEGER PRIMARY KEY)");
  }
  EXPECT_NO_THROW(Database(file, false).run("SELECT id FROM world"));

  const std::pair<std::string, const char*> faults[] = {{"", "is empty"}, {"not a database, at all", ""}};
  for (const auto& [contents, problem] : faults) {
    std::filesystem::remove(folder.path() / "game.sqlite-wal");
    base::writeFileAtomically(file, contents);
    EXPECT_THAT(
        [&] { Database(file, false).run("SELECT id FROM world"); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr(problem))));
  }
}

// A value that does not read back, or that is of another type than its column's, stops the server as it
// starts, with the store's name, rather than failing whoever reads it later or crediting from it.
TEST(StandinDatabase, ADamagedValueStopsTheServerWithItsStoresName) {
  struct Damage {
    const char* store;
    const char* change;
  };
  const Damage damages[] = {
      {"game.sqlite", "UPDATE players SET record = X'FF'"},
      {"game.sqlite", "UPDATE players SET record = X''"},
      {"game.sqlite", "UPDATE players SET record = 5"},
      {"game.sqlite", "UPDATE world SET parts = 7"},
      {"accounts.sqlite", "UPDATE accounts SET password_hash = 3"},
      {"accounts.sqlite", "UPDATE passes SET key_hash = 3"},
      {"orders.sqlite", "UPDATE orders SET goods = X'02'"},
      {"orders.sqlite", "UPDATE orders SET channel = 1"},
  };
  for (const auto& [store, change] : damages) {
    SCOPED_TRACE(change);
    support::StandinHost host;
    const auto account = host.createAccount(support::players::veteran());
    (void)host.passFor(account);
    host.server().game().feature<Recharge>().desk().take(
        {.playerId = account.playerId, .goodsId = 2, .channel = "desk", .serverId = "1"});
    host.stop();
    Database(host.dataFolder() / store, false).run(change);
    EXPECT_THAT([&] { host.start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(store)));
  }
}

// A record that reads back but does not hold together is as damaged: a login, a fight or an upgrade would
// fail midway on it.
TEST(StandinDatabase, ARecordThatDoesNotHoldTogetherStopsTheServer) {
  struct Damage {
    const char* what;
    support::players::Edit edit;
  };
  const Damage damages[] = {
      {"which the game does not have",
       [](Player& player) { player.state().mutable_card()->mutable_card(0)->set_config_id(99999999); }},
      {"level 0", [](Player& player) { player.common().set_level(0); }},
      {"level 1000", [](Player& player) { player.common().set_level(1000); }},
      {"an amount of -1", [](Player& player) { player.common().set_coin(-1); }},
      {"two cards are",
       [](Player& player) {
         auto& cards = *player.state().mutable_card()->mutable_card();
         cards.Mutable(1)->set_id(cards.Get(0).id());
       }},
      {"which is not its own",
       [](Player& player) { player.state().mutable_card()->mutable_card(0)->set_weapon(99999); }},
      {"which they do not hold",
       [](Player& player) {
         player.state().mutable_battle()->mutable_battle(0)->mutable_cards(0)->set_card(99999);
       }},
  };
  for (const auto& [what, edit] : damages) {
    SCOPED_TRACE(what);
    support::StandinHost host;
    const auto account = host.createAccount(support::players::veteran());
    host.edit(account.playerId, edit);
    host.stop();
    EXPECT_THAT([&] { host.start(); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("game.sqlite"), HasSubstr(what))));
  }
}

}  // namespace
}  // namespace standin
