#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/battle/Battle.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/model/tower/Bable.h"
#include "client/view/battle/BattleView.h"
#include "client/view/tower/BablePop.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/item.pb.h"
#include "config/tower.pb.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"

namespace client {
namespace {

// Both the question's wording and the expected loss of gold use this price; it applies once the
// player has no revival item.
constexpr int kReviveCost = 50;
constexpr int kHardFloor = 26;

// Floors passed, with the last one's bonus still in its chest.
players::Edit passedUpTo(int floor, bool isClaimed = false) {
  // bable_id names the floor to fight next, hence one more than the last passed. An award's data
  // is 1 once claimed and 0 while its chest waits. passedUpTo(2), for example, sets bable_id 3,
  // floor 1 claimed and floor 2 unclaimed; with isClaimed set, both are claimed.
  return [floor, isClaimed](standin::Player& player) {
    player.state().mutable_bable_info()->set_bable_id(floor + 1);
    for (int passed = 1; passed <= floor; ++passed) {
      auto& award = *player.state().mutable_award_record()->add_bable();
      award.set_id(passed);
      award.set_type(proto::BABLE_AWARD);
      award.set_data(passed < floor || isClaimed ? 1 : 0);
    }
  };
}

// Empties the stacks but keeps their entries, so that a revival has to be paid for with gold.
players::Edit withoutReviveItems() {
  return [](standin::Player& player) {
    auto& items = *player.state().mutable_item()->mutable_item();
    for (auto& item : items) {
      if (item.type_id() == Bable::kReviveItemId) item.set_count(0);
    }
  };
}

TEST_F(CompetitiveJourney, TowerFightLeavesWoundsThatARevivalHeals) {
  // High enough that the floor holds against the veteran.
  start(players::veteran().with(passedUpTo(kHardFloor - 1, true)).with(withoutReviveItems()));
  openTower();
  picture("tower");
  game.tap("btnHelp");
  game.advance(0.5);
  picture("tower-help");
  game.tapAt({320, 200});
  game.advance(0.5);
  // The untouched floor is the baseline; without it, the lower figure after the fight would not
  // show that this fight caused it.
  EXPECT_DOUBLE_EQ(Bable::Instance().getHpPercent(kHardFloor), 100);

  game.tap("battleCallback");
  game.waitFor("btnStartBattle");
  // The preview stands on the floor's ground, with its terrain, as the fight then does.
  const auto& stage = AllConfig::stage().at(AllConfig::bable().at(kHardFloor).stage_id());
  // Taken before the fight starts, so the checks below look at the preview's battle.
  const Battle& battle = *game.node<BattleView>("BattleView").getBattleData();
  EXPECT_EQ(battle.getViewConfig().id(), stage.background());
  const auto& ground = AllConfig::territory().at(stage.territory()).territory();
  // An empty list would let the loop below pass without checking a single cell.
  ASSERT_FALSE(ground.empty());
  // Each entry is a pair: array(0) is the cell's index and array(1) the terrain type expected
  // there.
  for (const auto& entry : ground) {
    EXPECT_EQ(static_cast<int>(battle.getFieldByIndex(entry.array(0))->getType()), entry.array(1))
        << "cell " << entry.array(0);
  }
  picture("tower-battle");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("BableView");
  game.advance(0.5);
  // The number would be 27 had the veteran won, so this confirms the loss that the wounds depend
  // on.
  EXPECT_EQ(Bable::Instance().getBableInfo()->bable_id(), kHardFloor);
  EXPECT_LT(Bable::Instance().getHpPercent(kHardFloor), 100) << "the floor keeps its wounds";
  picture("tower-wounded");

  ASSERT_TRUE(Bable::Instance().hasCardToRelived());
  // The local hides the fixture's gold() from here on, which is why the later call goes through
  // this.
  const int64_t gold = this->gold();
  game.tap("reviveCallback");
  answer(_tr("use_money_to_revive_%{name}_%{count}", {{"name", "还魂丹"}, {"count", kReviveCost}}));
  game.waitUntil([] { return !Bable::Instance().hasCardToRelived(); }, 3, "the revival");
  EXPECT_EQ(this->gold(), gold - kReviveCost);
}

TEST_F(CompetitiveJourney, TowerChestIsClaimedAndTheNextFloorDropsIn) {
  start(players::veteran().with(passedUpTo(2)));
  openTower();
  EXPECT_TRUE(game.shows("spriteChest"));
  // The label follows the unopened chest, not the climb: bable_id is already 3, but floor 2 shows
  // until its bonus is claimed.
  EXPECT_EQ(game.textOf("labelFloor"), "2");
  picture("tower-chest");
  // The chest's floor still counts the day's resets, and warns that a reset gives up its bonus.
  game.tap("resetCallback");
  // The false declines the reset, so the chest must still be there for the next tap to claim.
  answer(_tr("reset_when_has_bonus"), false);
  game.tap("fetchPassBonus");
  game.waitUntil([] { return Bable::Instance().getAwardInfoById(2).isClaimed; }, 3, "the pass bonus");
  // The wait is split to catch the new floor on its way in: a picture after 1.2 seconds, then 1.5
  // more before the floor's name and number are checked.
  game.advance(1.2);
  picture("tower-drop-in");
  game.advance(1.5);
  EXPECT_TRUE(game.shows("labelStageName"));
  EXPECT_EQ(game.textOf("labelFloor"), "3");

  // With the bonus claimed, the same button asks the plain question instead of the warning, and
  // this time the reset is accepted.
  game.tap("resetCallback");
  answer(_tr("reset_bable_tips"));
  game.waitUntil([] { return Bable::Instance().getBableInfo()->bable_id() == 1; }, 3, "the reset");
  game.advance(0.5);
  EXPECT_EQ(game.textOf("labelFloor"), "1");
  picture("tower-reset");
}

// A veteran wins the first floor by taps and opens its chest: the coins and tower points of its table
// reach the purse and float up over the screen.
TEST_F(CompetitiveJourney, TowerFirstFloorsChestPaysAVeteranAndSaysWhat) {
  start();
  openTower();
  game.tap("battleCallback");
  game.waitFor("btnStartBattle");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("BableView");
  game.advance(0.5);
  ASSERT_EQ(Bable::Instance().getBableInfo()->bable_id(), 2) << "the veteran passes the first floor";
  EXPECT_TRUE(game.shows("spriteChest"));
  EXPECT_EQ(game.textOf("labelFloor"), "1");

  // Both are read between the fight and the chest, so the gains below come from the chest and not
  // from the win.
  const int64_t coins = game.serverPlayer().common().coin();
  const int64_t points = game.serverPlayer().common().bable_point();
  game.tap("fetchPassBonus");
  game.waitUntil([] { return Bable::Instance().getAwardInfoById(1).isClaimed; }, 3, "the pass bonus");
  game.advance(0.3);
  EXPECT_GT(game.serverPlayer().common().coin(), coins);
  EXPECT_GT(game.serverPlayer().common().bable_point(), points);
  // The server's purse has grown; the client's copy must have followed it.
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  // Toasts are looked for by name among the running scene's direct children, soon after the claim,
  // while they are still up.
  EXPECT_GT(std::ranges::count(runningScene().children(), "Toast", &engine::Node::name), 0)
      << "the gains are shown";
  game.picture("competitive/tower-chest-floor-1");
  game.advance(2.5);
  EXPECT_EQ(game.textOf("labelFloor"), "2");
}

// A chest whose drops are for higher levels says that it cannot be opened yet, and stays where it is.
TEST_F(CompetitiveJourney, TowerChestThatPaysNothingSaysSoAndStays) {
  start(players::veteran().with(passedUpTo(1)));
  // The first floor's drop, for higher levels only until the test ends.
  struct LaterDrop {
    // Members are initialised in the order they are declared, and each of these needs the ones
    // before it: id picks the row, original finds it and later copies it. Reordering them would
    // read values not yet set.
    schema::RowIndex& drops = *schema::AllConfig::Instance().findTable("drop");
    int id = AllConfig::bable().at(1).bonus(0);
    const schema::Message* original = drops.find(id);
    cfg::DropConfig later = static_cast<const cfg::DropConfig&>(*original);
    LaterDrop() {
      // One level above the player is enough to make the drop not apply, leaving the chest with
      // nothing to pay.
      later.set_min_level(player().getLevel() + 1);
      drops.put(id, &later);
    }
    // The table is shared by the whole process, so the row goes back however the test ends, even
    // when a failed assertion returns early.
    ~LaterDrop() { drops.put(id, original); }
  } laterDrop;
  openTower();
  const int64_t coins = game.serverPlayer().common().coin();
  game.tap("fetchPassBonus");
  game.waitForText(_tr("can not fetch award"), 3);
  picture("tower-chest-empty");
  // Leaves time for a mistaken payout or drop-in to show itself before the checks that nothing
  // changed.
  game.advance(1.5);
  EXPECT_EQ(game.serverPlayer().common().coin(), coins);
  EXPECT_FALSE(Bable::Instance().getAwardInfoById(1).isClaimed);
  EXPECT_TRUE(game.shows("spriteChest")) << "the next floor does not drop in";
}

TEST_F(CompetitiveJourney, TowerClimbedToTheTopShowsTheFinishAndFightsNoMore) {
  // Floors are numbered from 1, so the table's row count is also the last floor. The edit then
  // sets bable_id one past it, a floor that does not exist, and the screen has to show the last
  // one instead.
  const int floors = static_cast<int>(std::ranges::distance(AllConfig::bable()));
  start(players::veteran().with(passedUpTo(floors, true)));
  openTower();
  EXPECT_EQ(game.textOf("labelFloor"), std::to_string(floors));
  EXPECT_TRUE(game.shows("spriteFinish"));
  EXPECT_FALSE(game.shows("labelStageName"));
  picture("tower-finished");
  // Both taps come before the checks, since neither may have an effect: no battle opens and no
  // reset question appears.
  game.tap("battleCallback");
  game.tap("resetCallback");
  game.advance(0.5);
  EXPECT_FALSE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));
  EXPECT_FALSE(game.showsText(_tr("reset_bable_tips"))) << "a finished tower is not reset";
}

TEST_F(CompetitiveJourney, TowerBonusesAreClaimedOnceEach) {
  // Friends have borrowed the player's general four times; the day's fight is his own.
  start(players::veteran().with(
      [](standin::Player& player) { player.state().mutable_bable_info()->set_help_friend_count(4); }));
  openTower();
  game.tap("battleCallback");
  game.waitFor("btnStartBattle");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("BableView");
  // The mark on the button has to be there first, so that its absence at the end shows that
  // claiming removed it.
  EXPECT_TRUE(game.node("btnBonus").childByName("TipPic"));
  game.tap("btnBonus");
  game.waitFor("BablePop");
  // Four assists were seeded, but the progress stops at the three that the bonus asks for.
  EXPECT_THAT(game.textOf("labelAssistProgress"), testing::HasSubstr("3/3"));
  // The lower number gets a touch first, so the button at -200 must come ahead of the popup at
  // -199, or the popup would take the tap.
  EXPECT_EQ(game.find<BablePop>()->touchPriority(), -199);
  EXPECT_EQ(game.node<engine::Button>("btnFightClaim").touchPriority(), -200) << "before the popup";
  picture("tower-bonus");
  game.tap("btnFightClaim");
  game.waitUntil([this] { return game.shows("spriteClaimed"); }, 3, "the fight bonus");
  game.tap("btnAssistClaim");
  game.waitUntil([this] { return !game.node<engine::Button>("btnAssistClaim").isEnabled(); }, 3,
                 "the assist bonus");
  // The claim uses up the whole count, including the fourth assist beyond the three needed.
  EXPECT_EQ(game.serverPlayer().state().bable_info().help_friend_count(), 0);
  picture("tower-bonus-claimed");
  game.tap("closeCallback");
  game.advance(0.5);
  EXPECT_FALSE(game.node("btnBonus").childByName("TipPic")) << "nothing is left to claim";
}

TEST_F(CompetitiveJourney, TowerBonusWithoutARecordCountsNoAssists) {
  start();
  openTower();
  // The record comes with the player's full state, so no tap reaches a screen without one: forget it here.
  Bable::Instance().reset();
  // The popup now has to open with no record to read, and fall back to zeros and a disabled claim
  // button.
  game.tap("btnBonus");
  game.waitFor("BablePop");
  EXPECT_THAT(game.textOf("labelAssistProgress"), testing::HasSubstr("0/3"));
  EXPECT_EQ(game.textOf("labelAssistAmount"), "0");
  EXPECT_FALSE(game.node<engine::Button>("btnAssistClaim").isEnabled());
}

TEST_F(CompetitiveJourney, TowerLendsAPickedCard) {
  start();
  openTower();
  game.tap("btnAssist");
  game.waitFor("BablePop");
  picture("tower-lend-empty");
  game.tap("selectCardCallback");
  game.waitFor("CardListView");
  picture("tower-lend-picker");
  // A fatal failure inside the helper returns from the helper alone; the wrapper makes it end this
  // test too, before the later steps run without a picked card.
  ASSERT_NO_FATAL_FAILURE(tapFirstCardRow());
  game.waitFor("BablePop");
  ASSERT_TRUE(Bable::Instance().getSharedCard());
  picture("tower-lend-picked");
  // The id is kept before confirming, as the popup closes then and the server's record is compared
  // with the picked card afterwards.
  const int card = Bable::Instance().getSharedCard()->getId();
  game.tap("confirmCallback");
  game.waitUntil([this] { return !game.shows("BablePop"); }, 3, "the lent card");
  EXPECT_EQ(game.serverPlayer().state().bable_info().helper_card_id(), card);
}

// What the tower's server refuses though the screen let the request go, each told in the tower's words: a
// revival whose gold went after its popup opened (with no revival pill), a reset and a chest used up on
// another device while the news was on its way.
class CompetitiveJourneyTowerRefused : public CompetitiveJourney, public testing::WithParamInterface<int> {};

TEST_P(CompetitiveJourneyTowerRefused, ATowerRefusalIsToldInTheTowersWords) {
  enum class Tap { Revive, Reset, Chest };
  // Wounds the first card for the tower in all three cases, so that a revival has something to
  // heal and the last check can tell that the refusal healed nothing.
  const players::Edit wounded = [](standin::Player& player) {
    auto& hp = *player.state().mutable_card()->mutable_card(0)->add_card_hp_per();
    hp.set_hp_type(proto::CardHp::BableType);
    hp.set_card_hp_per(5000);
  };
  // The elsewhere edit is not part of the login; it is applied later, at the moment each case
  // calls for. The says key is the text that the refusal must show.
  const struct {
    const char* name;
    Tap tap;
    players::Edit elsewhere;
    const char* says;
  } cases[] = {
      {"revive-gold-gone", Tap::Revive,
       [](standin::Player& player) {
         player.common().set_money(0);
         player.common().set_point(0);
       },
       "no_enough_money_or_item"},
      {"resets-used", Tap::Reset, [](standin::Player& player) { player.today().set_bable_reset_times(99); },
       "reset_times_used_out"},
      {"chest-claimed", Tap::Chest,
       [](standin::Player& player) {
         for (auto& award : *player.state().mutable_award_record()->mutable_bable()) award.set_data(1);
       },
       "has award"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  // The chest case needs floor 2's bonus unclaimed. The other two have it claimed, so that the
  // reset asks its plain question and not the warning about a lost bonus. All of them stand on
  // floor 3.
  start(players::veteran()
            .with(passedUpTo(2, each.tap != Tap::Chest))
            .with(withoutReviveItems())
            .with(wounded));
  openTower();
  switch (each.tap) {
    case Tap::Revive:
      // The gold is counted as the popup opens; the news of its spending comes before the OK.
      game.tap("reviveCallback");
      game.waitForText(
          _tr("use_money_to_revive_%{name}_%{count}", {{"name", "还魂丹"}, {"count", kReviveCost}}), 2);
      // Placed between the popup and its OK: any earlier, and the client would know that the gold
      // is gone before it asks.
      game.editPlayer(each.elsewhere);
      answer(_tr("use_money_to_revive_%{name}_%{count}", {{"name", "还魂丹"}, {"count", kReviveCost}}));
      break;
    case Tap::Reset:
      // Holding the replies keeps the edit's news from the client, which still believes a reset is
      // left and sends the request. The release has to follow the answer, or the refusal could not
      // arrive and the wait below would time out.
      game.server.holdReplies();
      game.editPlayer(each.elsewhere);
      game.tap("resetCallback");
      answer(_tr("reset_bable_tips"));
      game.server.releaseReplies();
      break;
    case Tap::Chest:
      // The same order as for the reset: the chest must still look closed on the screen when it is
      // tapped, though the server already has it as claimed.
      game.server.holdReplies();
      game.editPlayer(each.elsewhere);
      game.tap("fetchPassBonus");
      game.server.releaseReplies();
      break;
  }
  // The end of loading marks the reply's arrival; checking earlier could miss the refusal's text.
  game.waitUntil([] { return !runningScene().isLoading(); }, 3, "the reply");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(each.says)));
  picture("tower-refused-" + std::string(each.name));
  // A reset that went through would give 1 here.
  EXPECT_EQ(Bable::Instance().getBableInfo()->bable_id(), 3) << "the climb stays where it was";
  EXPECT_EQ(Bable::Instance().hasCardToRelived(), true);
}
// The range yields 0, 1 and 2, the indexes into cases, so a case added there needs a larger end
// here.
INSTANTIATE_TEST_SUITE_P(Refusals, CompetitiveJourneyTowerRefused, testing::Range(0, 3));

}  // namespace
}  // namespace client

namespace client {
namespace {

// Names the friend in the seed and again when the assists are counted, so both must mean the same
// player.
constexpr char kLender[] = "卧龙听雨";

TEST_F(CompetitiveJourney, TowerBorrowsAFriendsCardForAFight) {
  start(players::veteran().with([](standin::Player& player) {
    player.part<record::Friends>().add_friend_id(player.game().players().findByNickname(kLender)->id());
  }));
  openTower();
  game.tap("battleCallback");
  game.waitFor("btnStartBattle");
  // The formation may already be open when the battle appears, so the edit button is tapped just
  // when it is not.
  if (!game.shows("BattleFormationView")) game.tap("btnEditBattleFormation");
  game.advance(1);
  game.tap("tabFriendCards");
  game.advance(0.5);
  picture("tower-borrow");
  game.tap("candidate_1");
  game.advance(0.5);
  game.tap("btnSaveFormation");
  game.waitFor("btnStartBattle");
  // Saving the formation is enough to record the choice; it has to be there before the fight
  // begins.
  EXPECT_GT(Bable::Instance().getFriendHelpInfo().friend_id(), 0) << "the friend's card is chosen for today";
  picture("tower-borrowed");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("BableView");
  int assists = 0;
  // The count belongs to the lender, whose state is read in the server's world rather than through
  // the borrower's client. The callback writes into a local by reference, so it has to have run
  // before the check below.
  game.server.editWorld([&assists](standin::Game& world) {
    assists = world.players().findByNickname(kLender)->state().bable_info().help_friend_count();
  });
  EXPECT_EQ(assists, 1) << "the lender's card helped once";
  EXPECT_EQ(Bable::Instance().getHpInfo().friend_help_info_size(), 1) << "and is not offered again today";
}

}  // namespace
}  // namespace client
