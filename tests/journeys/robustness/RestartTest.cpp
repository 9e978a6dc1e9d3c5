/*
 * Ends the server at awkward moments and checks that what it had stored and what the client holds
 * still agree. The first test stops the server inside the test process and puts back files copied
 * beforehand; the other tests run a separate program, kill it and start it again on the same
 * folder. There, ServerProgram stands between the client and the sockets and hands copies of the
 * program's files to `game.server`, so whatever is read from `game.server` is as old as the last
 * copy. A deal is judged by comparing the Holdings read before and after it.
 */
#include <fmt/format.h>

#include "Monkey.h"
#include "Robustness.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/LevelGifts.h"
#include "client/model/card_bag/CardSales.h"
#include "client/model/draw/Lottery.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"
#include "shell/net/TcpTransport.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/standin/StandinProcess.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The files are left as they were while the server ran, so nothing that it does on its way out counts.
void kill(support::StandinHost& server) {
  // The copy is made before stop(), so it lacks whatever stopping writes. The folder is emptied
  // before the copy goes back, as fs::copy without an overwrite option fails on a file that exists
  // and leaves extra ones in place.
  const support::TempFolder disk;
  fs::copy(server.dataFolder(), disk.path(), fs::copy_options::recursive);
  server.stop();
  fs::remove_all(server.dataFolder());
  fs::copy(disk.path(), server.dataFolder(), fs::copy_options::recursive);
}

// Five parts of the player's state as text, so that one comparison covers them and a failure
// prints both sides.
std::string winningsOf(const standin::Player& player) {
  const auto& state = player.state();
  return state.common().DebugString() + state.card().DebugString() + state.equipment().DebugString() +
         state.item().DebugString() + state.instance().DebugString();
}

TEST_F(Robustness, AKilledServerComesBackWithAllThatItHadConfirmed) {
  enum class Moment { ReplyOnItsWay, InTheReplay, OnTheResult };
  // Each moment has its own stage, so a pass won in an earlier case cannot satisfy the check at
  // the end of a later one.
  const std::pair<int, Moment> cases[] = {
      {1010011, Moment::ReplyOnItsWay}, {1010021, Moment::InTheReplay}, {1010031, Moment::OnTheResult}};
  game.loginAs(players::fresh().atLevel(20));
  Monkey monkey(game, dice);
  for (const auto& [stage, moment] : cases) {
    SCOPED_TRACE(stage);
    game.prepareStage(stage);
    // Requests of earlier cases are counted too, so the wait below looks for a rise over this
    // number.
    const int fights = game.server.countRequests<proto::FightReqCS2BS>();
    // Once the request is seen, at most 3 goes by before the kill, so in the first case a delay of
    // 4 keeps the answer from the client.
    game.server.setReplyDelay(moment == Moment::ReplyOnItsWay ? 4 : 0);
    game.tap("btnStartBattle");
    game.waitUntil([&] { return game.server.countRequests<proto::FightReqCS2BS>() > fights; });
    if (moment == Moment::OnTheResult) game.fightToTheEnd();
    game.advance(dice.real(0.5, 3));
    // Read from the living server and compared with what the restarted one loads, so a gain that
    // was in memory but not in the files shows as a difference.
    const std::string won = winningsOf(game.serverPlayer());

    kill(game.server);
    game.server.setReplyDelay(0);
    game.advance(dice.real(0, 4));
    game.server.start();
    EXPECT_EQ(winningsOf(game.serverPlayer()), won);

    // The kill can leave the client in the fight, the replay or the result, so no fixed series of
    // taps would do.
    monkey.findTheWayHome();
    EXPECT_TRUE(game.serverPlayer().isOnline());
    // In the first case the client had no answer when the server died, so it has to learn of the
    // pass from the restarted one.
    EXPECT_TRUE(client::Scenario::Instance().getStageById(stage)->getIsPassed());
    expectTheServersState();
  }
}

// The server's own program on a copy of `game.server`'s files, which the client reaches over sockets.
class ServerProgram : shell::Transport {
public:
  explicit ServerProgram(support::Game& game) : _game(game) {
    fs::copy(game.server.dataFolder(), _folder.path(), fs::copy_options::recursive);
    // Started after its folder is filled, and before the version file is written, which needs the
    // port.
    _process.emplace(_folder.path());
    base::writeFileAtomically(
        game.writableFolder() / "version",
        fmt::format(R"({{"netConfig": [{{"name": "Here", "area": 1, "ip": "127.0.0.1", "port": {}}}]}})",
                    _process->gatePort()));
    game.line = this;
    // The program is another process and settle() measures real milliseconds, so game time must
    // not run ahead of the machine's clock.
    game.keepsRealTime = true;
  }
  // The client's line goes with it.
  ~ServerProgram() override { _game.close(); }

  support::StandinProcess& process() { return *_process; }

  // Until nothing has come for a while.
  void settle() {
    // Events at 0 and 300 ms make the line quiet at 800 ms. The time counts from when an event was
    // polled, not from when it reached the socket.
    _game.waitUntil([this] { return Clock::now() - _lastEvent > 500ms; }, 30, "a quiet line");
  }

  // Gives a copy of its files to `game.server`, where the test can read them, and goes on. Only while the
  // line is quiet: the files are then what the program has stored.
  void peek() {
    // The program itself keeps running. `game.server` is stopped while its files are replaced and
    // loads the new ones when it starts, so changes made to it since the last copy are lost.
    settle();
    _game.server.stop();
    fs::remove_all(_game.server.dataFolder());
    fs::copy(_folder.path(), _game.server.dataFolder(), fs::copy_options::recursive);
    _game.server.start();
  }

  // Ends it cleanly, and gives its files to `game.server`, where the test can read them.
  void handOver() {
    // Stopped before the copy, so the files are final. The client's line still leads to the ended
    // program, so checks after this compare what the client already holds.
    EXPECT_TRUE(_process->stop());
    _game.server.stop();
    fs::remove_all(_game.server.dataFolder());
    fs::copy(_folder.path(), _game.server.dataFolder(), fs::copy_options::recursive);
    _game.server.start();
  }

private:
  using Clock = std::chrono::steady_clock;

  // The calls go straight through to the sockets. They are private because the client makes them
  // through shell::Transport.
  shell::LinkId open(const shell::Endpoint& endpoint) override { return _line.open(endpoint); }
  void send(shell::LinkId link, base::Frame frame) override { _line.send(link, std::move(frame)); }
  void close(shell::LinkId link) override { _line.close(link); }
  std::optional<shell::LinkEvent> poll() override {
    auto event = _line.poll();
    // An empty poll leaves the time alone; an event of whatever kind starts the quiet period anew.
    if (event) _lastEvent = Clock::now();
    return event;
  }
  bool hasWaiting(shell::LinkId link, int messageId) override { return _line.hasWaiting(link, messageId); }

  support::Game& _game;
  support::TempFolder _folder;
  shell::TcpTransport _line;
  // Until the first event this is the clock's epoch, which settle() takes for a long silence. Wait
  // for a visible result of the traffic first, as OnTheProgram does with the home screen.
  Clock::time_point _lastEvent;
  // Declared last and so destroyed first, before the folder it works on. It is optional because
  // the folder must be filled before it can start.
  std::optional<support::StandinProcess> _process;
};

// A player on the server's own program, in the city with nothing left to open.
struct OnTheProgram {
  explicit OnTheProgram(support::Game& game, const players::Preset& preset)
      : account(game.server.createAccount(preset)), pass(game.server.passFor(account)), program(game) {
    game.arriveAs(account, pass);
    game.waitFor("HomeView");
    client::gameData().setInitSysComplete(true);
    game.waitForHome();
    // The traffic of the arrival ends here, so it is not mistaken for that of the test's first
    // step.
    program.settle();
  }

  // Kills the program while its answer may be on its way, and starts it again on its files.
  void killAndRestart(support::Game& game, base::Dice& dice) {
    // The caller has just sent something. With no pause the request may not have been handled yet;
    // with 0.1 the answer may already be there.
    game.advance(dice.pick(std::array{0.0, 0.005, 0.02, 0.1}));
    program.process().kill();
    // Without this wait, isConnected could still be true from the old line, and the wait for the
    // reconnection would end at once.
    game.waitUntil([] { return !client::net().isConnected; }, 5, "the broken line");
    game.advance(dice.real(0, 2));
    program.process().start();
    game.waitUntil(
        [&] {
          // Looked for at each check, as a failed attempt can bring the message up again.
          if (game.showsText(client::_tr("network_error_pls_retry"))) game.tapText(client::_tr("ok"));
          return client::net().isConnected && !client::runningScene().isLoading();
        },
        20, "the reconnection");
    program.settle();
  }

  // Members are initialized in this order, and it matters: the account must be on `game.server`
  // before ServerProgram copies the files, or the program would not know the player.
  support::StandinHost::Account account;
  support::StandinHost::Pass pass;
  ServerProgram program;
};

TEST_F(Robustness, TheServersProgramKilledInAFightComesBackWithAllThatItHadConfirmed) {
  constexpr int kStage = 1010011;
  OnTheProgram on(game, players::fresh().atLevel(20));
  auto& program = on.program;

  game.prepareStage(kStage);
  game.tap("btnStartBattle");
  // The replay shows itself by a time scale other than 1. It follows the fight's answer, so the
  // result was confirmed before the kill and has to survive it.
  game.waitUntil([] { return engine::scheduler().timeScale() != 1; }, 10, "the replay");
  game.advance(dice.real(0.5, 2));
  on.killAndRestart(game, dice);
  game.fightToTheEnd();
  game.leaveResult();
  program.settle();
  EXPECT_TRUE(client::Scenario::Instance().getStageById(kStage)->getIsPassed());

  program.handOver();
  // The client may know of the pass from the answer it got before the kill, so the program's files
  // must show it as well.
  EXPECT_TRUE(std::ranges::any_of(game.serverPlayer().state().instance().instance(), [](const auto& record) {
    return record.stage() == kStage && record.pass() > 0;
  }));
  expectTheServersState();
}

// The player's own guild on the server, if any.
std::optional<proto::GuildSync> serverGuildOf(support::Game& game) {
  // The guild is copied out, as the world is only at hand inside the callback. The result stays
  // empty for a player in no guild.
  std::optional<proto::GuildSync> found;
  const int64_t id = game.serverPlayer().id();
  game.server.editWorld([&](standin::Game& world) {
    for (const auto& guild : world.shared<record::Guilds>().guild()) {
      for (const auto& member : guild.member())
        if (member.player().player() == id) found = guild;
    }
  });
  return found;
}

// What a deal can pay with, and what it can bring.
struct Holdings {
  // Reads `game.server`, so on the program a peek() or handOver() has to come first.
  explicit Holdings(support::Game& game) {
    const auto& state = game.serverPlayer().state();
    money = state.common().money();
    coin = state.common().coin();
    loyalty = state.common().loyalty();
    levelReward = state.common().level_reward();
    guildPoint = state.common().guild_point();
    cards = state.card().card_size();
    pieces = state.equipment().equipment_size();
    // Stacks of 3 and 5 count as 8 items, whatever their kinds.
    for (const auto& stack : state.item().item()) items += stack.count();
    if (const auto guild = serverGuildOf(game)) guildExp = guild->base().base().guild_exp();
  }

  // The zeros are needed: items is summed up, and guildExp is not set for a player without a
  // guild.
  int64_t money = 0, coin = 0, loyalty = 0, levelReward = 0, guildPoint = 0, guildExp = 0, cards = 0,
          pieces = 0, items = 0;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
  return out << fmt::format(
             "{} gold, {} coins, {} loyalty, level gift {}, {} guild points, guild experience {}, {} cards, "
             "{} pieces, {} items",
             held.money, held.coin, held.loyalty, held.levelReward, held.guildPoint, held.guildExp,
             held.cards, held.pieces, held.items);
}

// Payment and gain are judged apart, so that a deal made by half can be told from one that was
// made or lost. The functions are plain pointers, so an entry's lambdas capture nothing.
struct Deal {
  const char* name;
  // A function, so that the preset is built when a test runs and not along with the table.
  players::Preset (*player)();
  // Goes where the deal is made, and makes it for the first time or again.
  void (*make)(support::Game&, int attempt);
  bool (*paid)(const Holdings& before, const Holdings& after);
  bool (*given)(const Holdings& before, const Holdings& after);
  // What the player does first, on the program.
  void (*prepare)(support::Game&) = nullptr;
  // A deal that is made once a day is made first under the kill, and again undisturbed if that one was lost.
  bool oncePerDay = false;
  // The client shows what the deal changed beyond the holdings as the server has it.
  void (*expectTheSame)(support::Game&) = nullptr;
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's bytes.
void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }

// One kind that grew is enough: 40 cards to 41 counts, even if pieces and items stay the same.
bool broughtSomething(const Holdings& before, const Holdings& after) {
  return after.cards > before.cards || after.pieces > before.pieces || after.items > before.items;
}

// Fields are filled by position, and those left out at the end keep their defaults: nothing to
// prepare, not limited to once a day, nothing more to compare.
const Deal kDeals[] = {
    {"Draw",
     [] {
       return players::veteran().with([](standin::Player& player) { player.common().set_loyalty(1000000); });
     },
     [](support::Game& game, int) {
       client::navigator().go(client::route::Lottery{});
       game.advance(1.5);
       // The waiting is left to the caller: an undisturbed deal gets time to finish, while the
       // kill follows after 0.1 at most.
       client::Lottery::Instance().press(client::Lottery::Kind::loyaltyTen);
     },
     [](const Holdings& before, const Holdings& after) { return after.loyalty < before.loyalty; },
     broughtSomething},
    {"Purchase", players::veteran,
     [](support::Game& game, int attempt) {
       client::navigator().go(client::route::Shop{});
       game.advance(1.5);
       const auto& market = client::Shop::Instance().getShopData(client::ShopCurViewType::JiShi);
       ASSERT_GT(std::ssize(market), attempt);
       // The attempt picks the goods, so the second purchase does not depend on the first item
       // being still for sale. Attempt 1 needs at least two items.
       client::Shop::Instance().reqBuyItem(*market[attempt], 1);
     },
     [](const Holdings& before, const Holdings& after) {
       // The price may be in gold or in coins, so a fall in either is a payment.
       return after.money < before.money || after.coin < before.coin;
     },
     broughtSomething},
    {"Claim",
     [] {
       // A claim costs nothing, so the rise of the level reward stands for the payment. It starts
       // at 0 to leave gifts for both claims.
       return players::veteran().with([](standin::Player& player) { player.common().set_level_reward(0); });
     },
     [](support::Game&, int) { client::Activity::Instance().levelGifts().askForLevelReward(); },
     [](const Holdings& before, const Holdings& after) { return after.levelReward > before.levelReward; },
     [](const Holdings& before, const Holdings& after) {
       return broughtSomething(before, after) || after.money > before.money || after.coin > before.coin;
     }},
    {"Sale", players::veteran,
     [](support::Game& game, int) {
       client::navigator().go(client::route::CardBag{});
       game.advance(1.5);
       // Fetched anew each time, so the second sale does not offer the card that the first one
       // sold.
       auto idle = client::package().getIdleCards();
       ASSERT_FALSE(idle.empty());
       client::CardSales::Instance().sellCards({idle.back()});
     },
     [](const Holdings& before, const Holdings& after) { return after.cards < before.cards; },
     [](const Holdings& before, const Holdings& after) { return after.coin > before.coin; }},
    {"GuildDonation", players::veteran,
     // The day's coin donation, from the hall's popup.
     [](support::Game& game, int) {
       // Works from wherever the last step ended: with the popup open it goes straight to the
       // choice, in the hall it opens the popup, and elsewhere it enters the building first.
       if (!game.shows("GuildDonateView")) {
         if (!game.shows("GuildView")) {
           support::tapBuilding(game, "sprite_gonghui0");
           game.waitFor("GuildView", 5);
           game.advance(1);
         }
         game.tap("btn_donate");
         game.waitFor("GuildDonateView", 2);
       }
       game.tap("btn_choice1");
       game.tap("btn_donate_ok");
     },
     [](const Holdings& before, const Holdings& after) { return after.coin < before.coin; },
     [](const Holdings& before, const Holdings& after) {
       // Both must grow. If the coins went and just one of the two came, paid is true and given is
       // false, and the test fails.
       return after.guildPoint > before.guildPoint && after.guildExp > before.guildExp;
     },
     // A guild of the player's own, founded in the hall.
     [](support::Game& game) {
       support::tapBuilding(game, "sprite_gonghui0");
       game.waitFor("GuildView", 5);
       game.advance(1);
       game.tap("tab2");
       game.advance(0.5);
       game.fill("edit_name", "长坂");
       game.tap("btn_create");
       // The guild has to be there before the first Holdings are read, or what its founding
       // changed would count as part of the deal.
       game.waitUntil([] { return client::Guild::Instance().getSelfHaveGuild(); }, 5, "the founded guild");
       game.advance(1);
     },
     true,
     [](support::Game& game) {
       // Runs after handOver(), so this is the guild as the program last stored it.
       const auto guild = serverGuildOf(game);
       ASSERT_TRUE(guild);
       const auto base = client::Guild::Instance().getSelfGuildBase();
       const auto self = client::Guild::Instance().getSelfMember();
       ASSERT_TRUE(base && self) << "the client has lost its guild";
       EXPECT_EQ(base->getExp(), guild->base().base().guild_exp());
       for (const auto& member : guild->member()) {
         if (member.player().player() != self->getPlayerId()) continue;
         EXPECT_EQ(self->getDonateTime(), member.player().donate_time());
         EXPECT_EQ(self->getPoint(), member.player().point());
       }
     }},
};

class KilledInADeal : public Robustness, public testing::WithParamInterface<Deal> {};

// Whenever the program dies, a deal is whole or not made: what was paid for was given, and what was not
// paid for was not.
TEST_P(KilledInADeal, TheServersProgramKilledInADealGivesAllThatWasPaidForAndNothingElse) {
  const Deal& deal = GetParam();
  OnTheProgram on(game, deal.player());
  if (deal.prepare) {
    deal.prepare(game);
    on.program.settle();
  }
  // Until now `game.server` has the files from before the arrival and the preparation.
  on.program.peek();
  const Holdings first(game);

  // Undisturbed, the deal pays and brings.
  const auto makeUndisturbed = [&](const Holdings& before, int attempt) {
    deal.make(game, attempt);
    // Gives the request time to leave; otherwise peek() could find the line quiet before anything
    // was sent.
    game.advance(1);
    on.program.peek();
    const Holdings after(game);
    EXPECT_TRUE(deal.paid(before, after) && deal.given(before, after))
        << "the deal was not made: " << before << " to " << after;
    return after;
  };
  const Holdings second = deal.oncePerDay ? first : makeUndisturbed(first, 0);
  // If the deal cannot be made even undisturbed, the check after the kill would compare false with
  // false and prove nothing.
  if (testing::Test::HasFailure()) return;

  deal.make(game, 1);
  on.killAndRestart(game, dice);
  on.program.peek();
  const Holdings third(game);
  // True and true is a deal made, false and false one lost whole, and both pass. A mixed pair is a
  // deal made by half.
  EXPECT_EQ(deal.paid(second, third), deal.given(second, third))
      << "paid " << deal.paid(second, third) << ", given " << deal.given(second, third) << ": " << second
      << " to " << third;
  fmt::print(stderr, "The deal under the kill was {}\n", deal.given(second, third) ? "made" : "lost");
  game.advance(1);
  game.picture(fmt::format("robustness/killed-in-a-{}", deal.name));
  // The killed one was lost whole: the client can still make it.
  if (deal.oncePerDay && !deal.paid(second, third)) makeUndisturbed(third, 2);

  on.program.handOver();
  expectTheServersState();
  if (deal.expectTheSame) deal.expectTheSame(game);
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Deals, KilledInADeal, testing::ValuesIn(kDeals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace robustness
