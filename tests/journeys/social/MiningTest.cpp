/*
 * Plays the mine by taps: appointing workers, opening holes, visiting a friend's mine, duelling
 * for a hole, quick work and the end of a shift. The fixture's helpers open a mine and wait for
 * its field, while the tests read the server's records to see what a tap really changed. Presets
 * make the friend and the idle workers through the shared set-up steps, and editWorld changes the
 * world behind the client's back while a choice is open. Holes and cells on the screen count from
 * 1 and the server's positions from 0, so hole 3 is pos(2).
 */
#include <algorithm>
#include <functional>

#include "client/config/AllConfig.h"
#include "client/model/friend/Friend.h"
#include "client/model/item/Card.h"
#include "client/model/mining/Mining.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/component/popup/FriendInfoPopup.h"
#include "client/view/component/popup/WorkTimePopup.h"
#include "client/view/mining/MineHoleView.h"
#include "client/view/mining/MiningFieldView.h"
#include "client/view/mining/QuickWork.h"
#include "client/view/mining/SelectCardListView.h"
#include "config/card.pb.h"
#include "config/mining.pb.h"
#include "engine/draw/Sprite.h"
#include "journeys/social/MiningSteps.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/mining.pb.h"
#include "standin/core/Game.h"
#include "standin/mines.pb.h"
#include "standin/player/CardLevels.h"
#include "support/journey/City.h"

namespace client {
namespace {

using namespace mining;

// Adds the steps of the mine to the social journey. The views are looked up anew on each call,
// because screens come and go between the steps; a view that is not there gives null.
class MiningJourney : public SocialJourney {
protected:
  void openMine() {
    support::tapBuilding(game, "sprite_kuangchang0");
    waitForField();
  }
  void waitForField() {
    // The field is there before it is built, so both are waited for; the null check has to come
    // first. Steps that lead back to the field end with this wait as well, and half a second more
    // lets it settle before the next tap.
    game.waitUntil([this] { return field() && field()->isBuilt(); }, 3, "the mine's field");
    game.advance(0.5);
  }
  MiningFieldView* field() const { return game.find<MiningFieldView>(); }
  SelectCardListView* picker() const { return game.find<SelectCardListView>(); }
  const Mine& serverMine() { return game.serverPlayer().part<Mine>(); }
  // Returns a snapshot taken inside the server's world, which does not follow later changes: call
  // it again after a step that changes the mine. The name must belong to a player, as the result
  // of the look-up is used unchecked.
  Mine mineOf(const std::string& name) {
    Mine copy;
    game.server.editWorld(
        [&](standin::Game& world) { copy = world.players().findByNickname(name)->part<Mine>(); });
    return copy;
  }
  // Adds both currencies, so a price can be checked without knowing which of the two paid: 50 and
  // 30 make 80, and after a price of 20 the sum is 60 either way.
  int64_t serverGold() { return game.serverPlayer().common().money() + game.serverPlayer().common().point(); }
  // Needs a friend in the preset, as the friends' screen is the way in.
  void visitFriend() {
    openFriends();
    game.tap("bn_enter");
    waitForField();
  }
  // Takes the number on the screen, from 1; the same hole on the server is pos(slot - 1).
  void tapHole(int slot) { game.tap("hole" + std::to_string(slot) + "Button"); }
  // Picks the first row of the picker, and the shortest work in the popup that follows.
  void pickWithTime() {
    // Leaves the popup open with the shift chosen. Nothing is sent until the test taps the confirm
    // button, which gives it time for a picture. The tap on the row has to be one that chooses the
    // card, not one that lets it go.
    game.tap("cardRow1");
    game.waitFor("WorkTimePopup", 1);
    game.tap("shift1");
  }
};

TEST_F(MiningJourney, MiningAppointAWorkerOpenAHoleAndMeetTheRanksLimit) {
  arrive();
  openMine();
  EXPECT_EQ(game.textOf("labelMineName"), _tr("MY_MING"));
  EXPECT_EQ(serverMine().card_size(), 0);
  picture("mining-own");

  // The field glides on after a fling, and stops at its ends.
  auto& ground = game.node<engine::Node>("spriteField");
  // The finger moves 300 to the left, so a field that lies further than -300 has moved by its own
  // glide.
  game.fling({500, 370}, {200, 370});
  game.advance(2);
  const float flung = ground.position().x;
  EXPECT_LT(flung, -300) << "it glides beyond the finger";
  // The furthest left the field may lie, where its right edge meets that of the view: a view 640
  // wide over a field of 1500 gives -860.
  EXPECT_GE(flung, game.node<engine::Node>("nodeField").size().width - ground.size().width);
  game.fling({100, 370}, {600, 370});
  game.advance(2);
  EXPECT_EQ(ground.position().x, 0);
  // Once the finger is over the worker strip the field no longer follows it, though the touch began below:
  // of a slide that crosses the strip's lower edge halfway, the field takes only the first half.
  const float stripEdge = game.node("nodeWorkers").worldBounds().y;
  // The slide goes 400 to the left and 400 up, crossing the strip's edge halfway. The field
  // follows for the first 200 only, so it should lie near -200; the checks allow 50 on both sides.
  game.drag({465, stripEdge - 200}, {65, stripEdge + 200});
  game.advance(1);
  EXPECT_LT(ground.position().x, -150);
  EXPECT_GT(ground.position().x, -250);

  game.tap("btnHelp");
  game.waitFor("HelpView", 1);
  EXPECT_TRUE(game.showsText("矿场"));
  picture("mining-help");
  game.tapAt({320, 200});
  game.advance(0.5);

  game.tap("workerCell1");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  ASSERT_FALSE(picker()->shownCards().empty());
  // A card in the battle formation must not be offered for work.
  for (const auto& card : picker()->shownCards()) EXPECT_FALSE(card->getHasBattleFormation());
  picture("mining-appoint");
  // Only the id is kept, as the tap closes the picker that owns the list.
  const int picked = picker()->shownCards().front()->getId();
  game.tap("cardRow1");
  waitForField();
  ASSERT_EQ(serverMine().card_size(), 1);
  EXPECT_EQ(serverMine().card(0).card(), picked);
  ASSERT_EQ(Mining::Instance().getWorkCards().size(), 1u);
  // The idle badge blinks, and is seen at its brightest.
  game.waitUntil([&] { return game.node("workerCell1").find("spriteState")->opacity() > 250; }, 3,
                 "the badge at its brightest");
  game.picture("social/mining-worker-idle");

  // The same general again is refused by the picker, whichever card of it.
  game.tap("workerCell1");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  EXPECT_EQ(picker()->shownCards().front()->getId(), picked) << "the slot's own worker leads";
  game.tap("cardRow1");
  // The refusal leaves the picker open, so the test has to go back by itself.
  EXPECT_TRUE(game.showsText(_tr("cannot_set_two_same_battle_card")));
  game.back();
  waitForField();

  // The number of worker places that the rank opens. It has to be below the number of cells, or
  // there would be no closed cell to look at next.
  const int slots = serverMine().card_count();
  ASSERT_LT(slots, MiningFieldView::kWorkerCells);
  // A place that the rank does not open yet is grey.
  const auto isGray = [&](const std::string& cell) {
    // Searches the cell's whole subtree, since the grey sprites may lie at any depth under a plain
    // node. The function is a std::function so that it can call itself by name.
    std::function<bool(const engine::Node&)> anyGray = [&](const engine::Node& node) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
      return (sprite && sprite->isGray()) ||
             std::ranges::any_of(node.children(), [&](const auto& child) { return anyGray(*child); });
    };
    return anyGray(game.node<engine::Node>(cell));
  };
  // The last open place and the first closed one: with 3 places, cell 3 is in colour and cell 4 is
  // grey.
  EXPECT_FALSE(isGray("workerCell" + std::to_string(slots)));
  EXPECT_TRUE(isGray("workerCell" + std::to_string(slots + 1)));
  game.tap("workerCell" + std::to_string(slots + 1));
  EXPECT_TRUE(game.showsText(_tr("OPEN_MINE_NEED_OFFICIAL")));
  game.advance(3);

  const int open = serverMine().pos_count();
  const int64_t gold = serverGold();
  // With holes 1 to 5 open, hole 7 offers nothing and hole 6 asks for its price.
  tapHole(open + 2);
  game.advance(0.3);
  EXPECT_FALSE(game.shows("leftMenuItem")) << "only the next hole opens";
  tapHole(open + 1);
  game.waitFor("leftMenuItem", 1);
  const int price = Mining::getAddMinerPosCostMoneyWithIndex(open + 1);
  EXPECT_TRUE(game.showsText(_tr("spend_%{count}_for_mining_hole?", {{"count", price}})));
  picture("mining-open-hole");
  game.tap("leftMenuItem");
  game.waitUntil([&] { return serverMine().pos_count() == open + 1; }, 2, "the new hole");
  waitForField();
  // The server must have taken exactly the price that the question named.
  EXPECT_EQ(serverGold(), gold - price);
  EXPECT_EQ(field()->holeView(open + 1)->state(), Mining::HoleState::Open);
  picture("mining-hole-opened");
}

TEST_F(MiningJourney, MiningVisitAFriendSendAWorkerAndWinADuel) {
  arrive(players::veteran().with([](standin::Player& player) {
    madeUpFriend(player);
    appointReserves(player, 2);
  }));
  const Mine friends = mineOf(kFriendName);
  // These two fix what the test relies on: hole 1 is held by someone, for the duel, and hole 3 is
  // free, for the worker.
  ASSERT_GT(friends.pos(0).card().ower(), 0) << "made-up players work in each other's mines";
  ASSERT_EQ(friends.pos(2).card().ower(), 0);

  visitFriend();
  EXPECT_EQ(game.textOf("labelMineName"), std::string(kFriendName) + _tr("miner"));
  EXPECT_FALSE(game.shows("btnCollect"));
  EXPECT_FALSE(game.shows("workerCell1"));
  EXPECT_EQ(field()->holeView(1)->state(), Mining::HoleState::Occupied);
  EXPECT_EQ(game.textOf("labelOwner"), friends.pos(0).card().ownername());
  picture("mining-friend");

  tapHole(3);
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  ASSERT_EQ(picker()->shownCards().size(), 2u);
  const int sent = picker()->shownCards().front()->getId();
  // Read before the worker is sent, as the client lowers its own count afterwards.
  const int idleBefore = Friend::Instance().getFriendDataWithFriendId(friends.id())->getMinerIdleCount();
  pickWithTime();
  picture("mining-send-worker");
  game.tap("menu_Ok7");
  waitForField();
  EXPECT_EQ(mineOf(kFriendName).pos(2).card().card(), sent);
  // One idle place fewer, but never below zero: 3 becomes 2, and 0 stays 0.
  EXPECT_EQ(Friend::Instance().getFriendDataWithFriendId(friends.id())->getMinerIdleCount(),
            std::max(idleBefore - 1, 0));
  EXPECT_EQ(field()->holeView(3)->state(), Mining::HoleState::Occupied);
  picture("mining-worker-sent");

  // A hole held by the player's own card does nothing.
  tapHole(3);
  game.advance(0.3);
  EXPECT_FALSE(game.shows("leftMenuItem"));

  // The owner's card opens when the look-up is answered.
  const std::string holder = mineOf(kFriendName).pos(0).card().ownername();
  tapHole(1);
  game.waitFor("leftMenuItem", 1);
  game.tap("leftMenuItem");
  game.waitFor("FriendInfoPopup", 2);
  EXPECT_EQ(game.textOf("label8_name"), holder);
  game.find<FriendInfoPopup>()->close();
  game.advance(0.5);

  // A held hole offers two ways: the left button looks up the holder, the right one starts a duel.
  tapHole(1);
  game.waitFor("rightMenuItem", 1);
  game.tap("rightMenuItem");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  // Two reserves were appointed and one now works in hole 3, so a single card is left to fight.
  ASSERT_EQ(picker()->shownCards().size(), 1u);
  const int challenger = picker()->shownCards().front()->getId();
  pickWithTime();
  game.tap("menu_Ok7");
  // Stops while the duel is still playing, for the picture; the verdict comes later.
  game.advance(0.9);
  picture("mining-duel");
  game.waitForText(_tr("challenge_success"), 4);
  // The winner takes the hole, so the server must name the challenger there and not the old
  // holder.
  EXPECT_EQ(mineOf(kFriendName).pos(0).card().card(), challenger);
  picture("mining-duel-won");
  game.tap("leftMenuItem");
  waitForField();
  EXPECT_EQ(field()->holeView(1)->state(), Mining::HoleState::Occupied);
}

// The duel waits for a late answer, and a refusal reads as a defeat whatever came before; a hole that another
// took first stays his.
TEST_F(MiningJourney, MiningADuelShowsItsOwnAnswer) {
  arrive(players::veteran().with([](standin::Player& player) {
    madeUpFriend(player);
    appointReserves(player, 2);
  }));
  visitFriend();
  tapHole(1);
  game.waitFor("rightMenuItem", 1);
  game.tap("rightMenuItem");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);

  // A second tap on the chosen card lets it go and asks nothing; a third chooses it again.
  const auto& row = game.node<PlayStatesCardListItem>("cardRow1");
  game.tap("cardRow1");
  game.waitFor("WorkTimePopup", 1);
  // Closing the popup keeps the card chosen, which is why the next tap lets it go and opens no
  // popup.
  game.tap("closeButton");
  game.advance(0.5);
  EXPECT_TRUE(row.getSelected());
  game.tap("cardRow1");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("WorkTimePopup"));
  EXPECT_FALSE(row.getSelected());
  game.tap("cardRow1");
  game.waitFor("WorkTimePopup", 1);
  EXPECT_TRUE(row.getSelected());
  game.tap("closeButton");
  // Lets the card go again, so that the first tap in pickWithTime chooses it and brings the popup.
  game.tap("cardRow1");
  game.advance(0.5);

  // Held before the challenge is sent. Three seconds later neither verdict may show, and only the
  // released answer brings one.
  game.server.holdReplies();
  pickWithTime();
  game.tap("menu_Ok7");
  game.advance(3);
  EXPECT_FALSE(game.showsText(_tr("challenge_success")));
  EXPECT_FALSE(game.showsText(_tr("challenge_fail")));
  game.server.releaseReplies();
  game.waitForText(_tr("challenge_success"), 4);
  game.tap("leftMenuItem");
  waitForField();

  // Another takes the free hole, and another's card leaves the held one, while the player chooses.
  const int64_t owner = mineOf(kFriendName).id();
  // Fills or empties a hole on the server without telling the client. The position counts from 0,
  // so change(3, true) takes hole 4. Card 1 is a mark to recognise the intruder by.
  const auto change = [&](int position, bool occupy) {
    game.server.editWorld([&](standin::Game& world) {
      auto& hole = *world.players().at(owner).part<Mine>().mutable_pos(position);
      if (!occupy) return hole.clear_card();
      hole.mutable_card()->set_ower(owner);
      hole.mutable_card()->set_card(1);
    });
  };
  tapHole(4);
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  // Has to happen while the picker is open: the client took the hole for free when it was tapped,
  // and only the server knows better.
  change(3, true);
  pickWithTime();
  game.tap("menu_Ok7");
  waitForField();
  EXPECT_EQ(mineOf(kFriendName).pos(3).card().card(), 1) << "the hole keeps the one who came first";
  // The second reserve, refused the hole, is idle again and not lost to work that never began. The
  // first one holds hole 1 since the duel.
  EXPECT_EQ(game.serverPlayer().part<Mine>().card(1).info().state(), proto::Card::MINE_NORMAL);
  EXPECT_EQ(field()->holeView(4)->state(), Mining::HoleState::Occupied);
  // Waits a fixed time and not for the popup, since the last use expects that none comes. The
  // callers check the outcome.
  const auto lookUpHolder = [&](int slot) {
    tapHole(slot);
    game.waitFor("leftMenuItem", 1);
    game.tap("leftMenuItem");
    game.advance(1.5);
  };
  lookUpHolder(4);
  ASSERT_TRUE(game.shows("FriendInfoPopup"));
  game.find<FriendInfoPopup>()->close();
  game.advance(0.5);

  tapHole(2);
  game.waitFor("rightMenuItem", 1);
  game.tap("rightMenuItem");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  // The holder leaves while the challenger is chosen, so the server has nobody to fight. This must
  // read as a defeat although the duel before it was won, and the hole stays empty.
  change(1, false);
  pickWithTime();
  game.tap("menu_Ok7");
  game.waitForText(_tr("challenge_fail"), 4);
  EXPECT_EQ(mineOf(kFriendName).pos(1).card().ower(), 0);

  // A holder whom the server does not know shows no card, not the one looked up before.
  constexpr int64_t kUnknownPlayer = 987654321;
  // Only the holder's id changes. A look-up that finds nobody must neither reopen the card seen
  // before nor leave the loading cover up.
  game.server.editWorld([&](standin::Game& world) {
    world.players().at(owner).part<Mine>().mutable_pos(3)->mutable_card()->set_ower(kUnknownPlayer);
  });
  game.tap("leftMenuItem");
  waitForField();
  lookUpHolder(4);
  EXPECT_FALSE(game.shows("FriendInfoPopup"));
  EXPECT_FALSE(runningScene().isLoading());

  // Back while a duel plays leaves no mask over the field.
  tapHole(4);
  game.waitFor("rightMenuItem", 1);
  game.tap("rightMenuItem");
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  // Keeps the duel waiting for its answer at the moment of going back, and the answer then arrives
  // after its screen was left.
  game.server.holdReplies();
  pickWithTime();
  game.tap("menu_Ok7");
  game.advance(1);
  game.back();
  game.server.releaseReplies();
  waitForField();
  // A mask left behind would swallow this tap, and the hole's menu would not open.
  tapHole(4);
  game.waitFor("rightMenuItem", 1);
}

TEST_F(MiningJourney, MiningQuickWorkCollectAndReadReports) {
  arrive(players::veteran().with([](standin::Player& player) {
    standin::Player& other = madeUpFriend(player);
    appointReserves(player, 2);
    auto& mine = player.part<Mine>();
    mine.mutable_award()->set_coin(480);
    mine.mutable_award()->set_loyalty(12);
    // A name that looks like markup is drawn as it is.
    proto::MineReport report;
    // In this report the friend attacks and wins; in the next the player is the attacker. Adding a
    // report copies it, so one message serves for both, and fields that are not set again carry
    // over.
    report.set_type(report.REPORT_FIGHT);
    report.set_attacker(other.id());
    report.set_attackername("{虎, 0x00ff00}");
    report.set_winner(other.id());
    report.set_worker(player.id());
    *player.part<record::MineLog>().add_reports() = report;
    report.set_attacker(player.id());
    report.set_attackername(player.name());
    report.set_workername(kFriendName);
    *player.part<record::MineLog>().add_reports() = report;
  }));
  openMine();
  EXPECT_EQ(game.textOf("labelCoin"), "480");
  const int64_t coins = game.serverPlayer().common().coin();
  game.tap("btnCollect");
  // Collecting empties the award on the server. The coins must grow by exactly the 480 set above,
  // and the label drop to 0.
  game.waitUntil([&] { return serverMine().award().coin() == 0; }, 2, "the collected earnings");
  waitForField();
  EXPECT_EQ(game.serverPlayer().common().coin(), coins + 480);
  EXPECT_EQ(game.textOf("labelCoin"), "0");
  picture("mining-collected");

  game.tap("btnInfo");
  game.advance(0.5);
  const auto& reports = Mining::Instance().getAttackReportData();
  ASSERT_EQ(reports.size(), 2u);
  // The player's own attack was added last and names the friend as the worker's owner, so it has
  // to be in the first row.
  const auto& newest = game.node<RichText>("reportRow1").drawnText();
  EXPECT_NE(newest.find(kFriendName), std::string::npos) << "the newest report comes first";
  EXPECT_NE(game.node<RichText>("reportRow2").drawnText().find("{虎, 0x00ff00}"), std::string::npos);
  picture("mining-reports");
  game.tap("btnHideReports");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("btnInfo"));

  game.tap("btnFriendMines");
  game.waitFor("FrindMenuView", 2);
  game.advance(1);
  game.tap("bn_quickWork");
  game.waitFor("QuickWork", 1);
  game.advance(1);
  ASSERT_TRUE(Mining::Instance().getMinerConfig());
  // Opening the screen already stores a configuration, before anything is confirmed.
  EXPECT_EQ(Mining::Instance().getMinerConfig()->workSortType, Mining::SortType::Down) << "saved at once";
  game.tap("btnTime2");
  // Turns the first sort order from down to up. The second switch is left alone, so the saved
  // configuration must differ in the first order only.
  game.tap("switch1");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("nodeUp1"));
  EXPECT_FALSE(game.shows("nodeDown1"));
  picture("mining-quick-work");
  game.tap("btnConfirm");
  game.waitForText(_tr("all_cards_working"), 2);
  const auto& config = *Mining::Instance().getMinerConfig();
  EXPECT_EQ(config.time, 2);
  EXPECT_EQ(config.workSortType, Mining::SortType::Up);
  EXPECT_EQ(config.minerSorType, Mining::SortType::Down);
  // The preset makes one friend, so both workers must end up in that mine, for the shift chosen
  // with btnTime2.
  for (const auto& worker : serverMine().card()) {
    EXPECT_EQ(worker.info().state(), proto::Card::MINE_WORK);
    EXPECT_EQ(worker.miners(), mineOf(kFriendName).id());
    EXPECT_EQ(worker.duration(), AllConfig::mineinitdata().at(2).time());
  }

  game.tap("bn_quickWork");
  game.waitFor("QuickWork", 1);
  game.advance(1);
  EXPECT_TRUE(game.find<QuickWork>()->isSwitchOn(1)) << "the saved choice comes back";
  game.tap("btnConfirm");
  // Both workers are busy by now, so the same confirmation finds nobody to send.
  game.waitForText(_tr("has_no_card_for_mining"), 2);
}

// The server frees the worker when the work is over, pays for it, and the screen follows.
TEST_F(MiningJourney, MiningWorkEndsOnTheServersClock) {
  arrive(players::veteran().with([](standin::Player& player) {
    madeUpFriend(player);
    appointReserves(player, 1);
  }));
  visitFriend();
  tapHole(3);
  game.waitFor("SelectCardListView", 1);
  game.advance(0.8);
  pickWithTime();
  game.tap("menu_Ok7");
  waitForField();
  // The work was given in the friend's mine, but its end is watched from the player's own, where
  // the worker's label shows the time left.
  game.tap("btnBack");
  game.waitFor("FrindMenuView", 2);
  game.back();
  game.advance(1);
  openMine();
  // Taken while the worker is still busy, so that the pay at the end is what raises it.
  const int64_t coins = game.serverPlayer().common().coin();
  const int64_t shift = AllConfig::mineinitdata().at(1).time();
  // Stops a little under 150 s before the end, where the label no longer counts but says that the
  // work is nearly done. For a shift of 3600 s that is 3450 here, and the 152 that follow pass the
  // end by 2.
  game.advance(static_cast<double>(shift) - 150);
  EXPECT_EQ(game.textOf("labelTime"), _tr("WILL_FINISH"));
  game.advance(152);
  // The worker turns idle by the server's doing, with no tap in between. The pay and the emptied
  // hole are checked after it.
  game.waitUntil([&] { return serverMine().card(0).info().state() == proto::Card::MINE_NORMAL; }, 3,
                 "the end of the work");
  waitForField();
  EXPECT_GT(game.serverPlayer().common().coin(), coins);
  EXPECT_EQ(mineOf(kFriendName).pos(2).card().ower(), 0);
}

}  // namespace
}  // namespace client
