/*
 * Covers the time before a fight: the grid, the reach of troops, the dragging of cards, the
 * controls of each mode, the countdown and the ways a start is held up. preview opens a battle and
 * advances 2.5, by which time the cards have landed, while enter leaves the clock to journeys that
 * look earlier or wait for something else. ownCells lists the player's cells by card index, so a
 * vector that the test edits along with its drags states what the line-up should be.
 */
#include "PreparedBattle.h"
#include "client/framework/Net.h"
#include "client/model/formation/BattleFormation.h"
#include "client/view/battle/board/BattleFieldView.h"
#include "client/view/battle/info/ArtOfWarView.h"
#include "client/view/battle/preview/TroopIntroductionView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "protocol/formation.pb.h"

namespace client {
namespace {
using namespace engine;
using testing::ElementsAreArray;

TEST_F(BattleJourney, TheGridAndTheReachOfTroops) {
  game.launch();
  // Cells run four to a row, so 4 and 15 are opposite corners of the lower half, 16 and 27 of the
  // upper. Rows average 124.5 apart within a half, (320.5 - 71.5) / 2, but the step from the row
  // of 15 to that of 16 is 148.5.
  const std::pair<int, Vec2> points[] = {
      {4, {-192.5, -320.5}}, {15, {192.5, -71.5}}, {16, {-192.5, 77}}, {27, {192.5, 326}}};
  for (const auto& [cell, offset] : points) EXPECT_EQ(cellPoint(cell), screenCenter() + offset) << cell;
  // A cell beyond the grid gives the zero vector.
  EXPECT_EQ(cellPoint(28), Vec2());

  using enum PbTroopType;
  // Each row holds the troop, its cell, the direction (1 up, -1 down) and the cells expected, in
  // that order of reach. A row is a step of four: Martial on 13 reaches 17 and 21. Catapult on 4
  // climbs its column to 24 and adds 21, the neighbour of 20; 19 must not appear, as it ends the
  // row below.
  const std::tuple<PbTroopType, int, int, std::vector<int>> reaches[] = {
      {Infantry, 13, 1, {17}},
      {Martial, 13, 1, {17, 21}},
      {Archer, 10, -1, {6}},
      {Catapult, 4, 1, {8, 12, 16, 20, 21, 24}},
      {Catapult, 27, -1, {23, 19, 15, 11, 10, 7}},
      {Catapult, 13, 1, {17, 21, 25}}};
  for (const auto& [troop, cell, direction, cells] : reaches) {
    EXPECT_THAT(TroopIntroductionView::cellsInReach(troop, cell, direction), ElementsAreArray(cells));
  }
}

TEST_F(BattleJourney, CardsFlyInAndAreInspected) {
  loginAs(players::veteran());
  enter(fight::GuildStage{checkOf(proto::PVE_GUILD)});
  // The cards are still flying here, which is why enter is used: preview would have let them land.
  game.advance(0.66);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  game.picture("battle/flight");
  game.advance(2);
  EXPECT_TRUE(game.shows("btnStartBattle"));
  game.picture("battle/preview");

  const BattleCardPtr enemy = battle().getCardByIndex(1);
  const int enemyCell = enemy->getPos();
  // An enemy card must return to its own cell, but touching it still opens its details, with the
  // range icon flipped.
  dragCard(enemyCell, cellPoint(freeOwnCell()));
  EXPECT_EQ(screen().getCardViewByCardPos(enemyCell)->position(), cellPoint(enemyCell));
  EXPECT_EQ(game.textOf("labelHp"), std::to_string(enemy->getHpFix()));
  EXPECT_TRUE(game.node<Sprite>("containerSkillRangeIcon").isFlippedY());

  game.tapAt(cellPoint(ownCells().back()));
  game.advance(0.3);
  // ownCells follows the order of getCards, so its last cell belongs to the map's last card as
  // long as the player's cards have the highest indices.
  EXPECT_EQ(game.textOf("labelCardName"), battle().getCards().rbegin()->second->getName());
  game.picture("battle/inspect");
}

TEST_F(BattleJourney, ADropSwapsMovesOrIsRefused) {
  loginAs(players::veteran());
  preview(proto::PVE_NORMAL);
  std::vector<int> cells = ownCells();

  // Each entry of cells follows one card through the journey: a drop on a taken cell swaps two
  // entries, one on a vacant cell changes a single one.
  dragCard(cells[0], cellPoint(cells[1]));
  std::swap(cells[0], cells[1]);
  const int vacant = freeOwnCell();
  dragCard(cells[2], cellPoint(vacant));
  cells[2] = vacant;
  EXPECT_EQ(ownCells(), cells);

  screen().getFieldViewByPos(cells[1])->setIsLocked(true);
  // The targets are an enemy cell, a point off the grid, the locked cell and the card's own cell.
  // Model and views are both checked, since a card could keep its cell in the model and yet stay
  // where it was dropped.
  for (const Vec2 refused : {cellPoint(16), Vec2(5, 400), cellPoint(cells[1]), cellPoint(cells[0])}) {
    dragCard(cells[0], refused);
    EXPECT_EQ(ownCells(), cells);
    for (const int cell : cells) {
      EXPECT_LT((screen().getCardViewByCardPos(cell)->position() - cellPoint(cell)).length(), 0.1) << cell;
    }
  }

  // dragCard would let 0.3 pass and the card might arrive, so the bare drag is used and the tap
  // follows at once.
  game.drag(cellPoint(cells[0]), cellPoint(freeOwnCell()));
  game.tap("btnStartBattle");
  EXPECT_FALSE(screen().getIsStartedBattle()) << "a card was still on its way";
}

TEST_F(BattleJourney, ANewPlayerHasAColumnLockedAndIsShownWhereToDrag) {
  game.window = {640, 1136};
  loginAs(players::fresh());
  preview(proto::PVE_NORMAL);
  EXPECT_FALSE(screen().getFieldViewByPos(6)->getIsLocked());
  // Cells 7 and 19 share a column, 19 being 7 + 3 * 4, so the lock runs through both halves of the
  // field.
  EXPECT_TRUE(screen().getFieldViewByPos(7)->getIsLocked());
  EXPECT_TRUE(screen().getFieldViewByPos(19)->getIsLocked());

  const int from = ownCells()[0];
  screen().setIsLocked(true);
  dragCard(from, cellPoint(4));
  screen().battleGuideTrggier();
  screen().tipMoveCard(from, 8);
  // The hint asks for cell 8, so a drop on 4 must be refused although that cell is open to the
  // player's cards.
  dragCard(from, cellPoint(4));
  EXPECT_EQ(ownCells()[0], from);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  game.picture("battle/drag-hint");

  dragCard(from, cellPoint(8));
  EXPECT_EQ(ownCells()[0], 8);
  EXPECT_TRUE(game.shows("btnStartBattle"));
  EXPECT_FALSE(game.shows("GuideBattleView"));
}

TEST_F(BattleJourney, EachModeHasItsOwnControls) {
  loginAs(players::veteran());
  // The flags say which controls must show. Leaving and the countdown exclude each other, and
  // PVE_BOSS has neither.
  const struct {
    proto::FightType type;
    bool leave, countdown, edit, change;
  } modes[] = {
      {proto::PVE_NORMAL, true, false, true, true},     {proto::PVE_ACTIVITY, true, false, true, true},
      {proto::PVE_GUILD, true, false, true, true},      {proto::PVE_BABLE, true, false, true, false},
      {proto::PVE_BOSS, false, false, true, true},      {proto::PVP_NORMAL, false, true, true, true},
      {proto::PVP_RANK_MATCH, false, true, true, true}, {proto::PVP_REAL_TIME, false, true, false, false}};
  for (const auto& mode : modes) {
    SCOPED_TRACE(proto::FightType_Name(mode.type));
    preview(mode.type);
    EXPECT_TRUE(game.shows("btnStartBattle"));
    EXPECT_EQ(game.shows("btnLeaveBattle"), mode.leave);
    EXPECT_EQ(game.shows("labelCountdown"), mode.countdown);
    EXPECT_EQ(game.shows("btnEditBattleFormation"), mode.edit);
    EXPECT_EQ(game.shows("btnChangeBattleFormation"), mode.change);
  }
}

TEST_F(BattleJourney, ATowerFightWithoutALeaderGoesToTheEditorFirst) {
  loginAs(players::veteran());
  preview(proto::PVE_BABLE);
  // preview has already laid out the line-up with its leader, so the saved formation is changed in
  // place and the view then rebuilt from it.
  for (auto& entry : BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE)) {
    entry.leader = 0;
  }
  screen().updateView();
  game.advance(2.5);
  EXPECT_FALSE(screen().getEnabledCardEnterEffect());
  EXPECT_FALSE(game.shows("btnStartBattle"));
}

TEST_F(BattleJourney, TheCountdownGoesOnAcrossPreviewsAndStartsTheFight) {
  game.window = {720, 960};
  loginAs(players::veteran());
  preview(proto::PVP_NORMAL);
  game.advance(8);
  game.picture("battle/countdown");
  screen().updateView();
  // About 10.5 has passed since the entry, 2.5 of it in preview. A label of 20 after updateView
  // shows that the rebuilt preview went on counting instead of starting over.
  EXPECT_EQ(game.textOf("labelCountdown"), _tr("%{second}sceondleft", {{"second", 20}}));

  game.advance(19.5);
  EXPECT_FALSE(screen().getIsStartedBattle());
  game.advance(3);
  // The replies are held back, so the start is judged by the request sent; exactly one means that
  // the countdown fired once.
  EXPECT_EQ(game.server.countRequests<proto::SaveBattleFormationC2S>(), 1);
  EXPECT_FALSE(game.shows("labelCountdown"));
}

TEST_F(BattleJourney, AQuickStartShowsNoButtonsUntilTheServerIsLate) {
  loginAs(players::veteran());
  enter(fight::WorldBoss{checkOf(proto::PVE_BOSS), nullptr, true});
  prompts().hideLoading();
  // Nothing answers the start, as enter holds the replies. The way out must stay hidden through
  // this wait and appear in the next 2.
  game.advance(19);
  for (const char* name : {"btnStartBattle", "btnArtOfWar", "btnLeaveBattle"})
    EXPECT_FALSE(game.shows(name)) << name;
  game.advance(2);
  EXPECT_TRUE(game.shows("btnLeaveBattle"));
}

TEST_F(BattleJourney, AStartWhoseAnswerTheLineLostOffersTheWayBackAtTheReconnection) {
  game.loginAs(players::fresh().atLevel(20));
  game.prepareStage(1010011);
  const int fights = game.server.countRequests<proto::FightReqCS2BS>();
  game.server.setReplyDelay(10);
  game.tap("btnStartBattle");
  // The line may be cut only after the request has reached the server. Cut earlier, the request
  // itself would be lost and not its answer, which the delay of 10 keeps under way.
  game.waitUntil([&] { return game.server.countRequests<proto::FightReqCS2BS>() > fights; }, 30);
  game.server.dropConnections();
  game.server.setReplyDelay(0);
  game.waitUntil([] { return net().isConnected && !runningScene().isLoading(); }, 10, "the reconnection");
  game.advance(1);
  EXPECT_TRUE(game.shows("btnLeaveBattle"));
  EXPECT_TRUE(game.showsText(_tr("fight_answer_lost")));
  game.picture("battle/start-answer-lost");
  game.tap("btnLeaveBattle");
  game.waitUntil([] { return !navigator().isOn(ControllerType::BATTLE_CONTROLLER); }, 5, "the way back");
}

TEST_F(BattleJourney, TheArenaDefenderPlacesCardsAboveAndWaitsUnderACloud) {
  loginAs(players::veteran());
  enter(arenaMatch(true));
  game.advance(4);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  std::vector<int> cells = ownCells();
  // The defender's cards stand in the upper half, so cell 4 is refused, while the swap that
  // follows is allowed.
  dragCard(cells[0], cellPoint(4));
  dragCard(cells[0], cellPoint(cells[1]));
  std::swap(cells[0], cells[1]);
  EXPECT_EQ(ownCells(), cells);

  game.waitFor("arenaCloud", 5);
  EXPECT_EQ(game.node("arenaCloud").worldBounds().center().y, screenCenter().y - 210);
  game.picture("battle/arena-wait");
  game.tap("btnStartBattle");
  EXPECT_TRUE(game.showsText(_tr("waiting_for_start_fight")));
}

TEST_F(BattleJourney, TheArtOfWarIsLeafedThroughAndTappedAway) {
  loginAs(players::veteran());
  preview(proto::PVE_NORMAL);
  game.tap("btnArtOfWar");
  auto& pages = game.node<ArtOfWarView>("ArtOfWarView");
  // Page 3 stands twice because it is the last: a fling there must leave it in place.
  for (const int page : {0, 1, 2, 3, 3}) {
    EXPECT_EQ(pages.page(), page);
    game.picture("battle/art-of-war-" + std::to_string(page + 1));
    game.fling({520, 500}, {120, 500});
    game.advance(0.3);
  }
  // Dots count from 1 and pages from 0.
  game.tap("dot2");
  game.advance(0.3);
  EXPECT_EQ(pages.page(), 1);

  // The point is 4 inside the corner of the start button, beneath the open pages: the tap must
  // close them without reaching the button.
  game.tapAt(game.node("btnStartBattle").worldBounds().origin() + Vec2(4, 4));
  EXPECT_FALSE(game.shows("ArtOfWarView"));
  EXPECT_FALSE(screen().getIsStartedBattle());
}

}  // namespace
}  // namespace client
