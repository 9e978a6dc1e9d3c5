/*
 * Checks the sheet that follows a fight: which fanfare, panel, amounts and drops it shows, and
 * that what the reply brings reaches the player's package once. Most tests build a reply with
 * replyOf, may alter it, and hand it to fight, which starts a battle against a silent server and
 * returns at the fanfare. From there tapScreen or readResult leads on, and amounts and drops read
 * back what is shown. The reply carries new totals, not gains, so it has to be built while the
 * player still has the old ones.
 */
#include "client/model/battle/result/CardProgress.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/battle/result/DropStrip.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/card/CardHeadLargeView.h"
#include "client/view/component/card/DropItemView.h"
#include "config/card.pb.h"
#include "config/player.pb.h"
#include "engine/text/Label.h"
#include "journeys/field/PreparedBattle.h"
#include "protocol/expedition.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/core/CoreTest.h"

namespace client {
namespace {

using Reply = proto::FightResult;
using Drops = std::vector<std::pair<int, int64_t>>;
using support::parse;

// Config ids, as the drop strip reports them. A rise of the player's money is listed under kGold,
// with the rise as its count.
constexpr int kGold = 5;
constexpr int kSword = 31000110;
constexpr int kGuanYu = 12050201;
constexpr int kLuBu = 14050101;
constexpr int kCommonGeneral = 11030101;

// The sheet of any mode, from a reply that the test writes.
class ResultBattleJourney : public BattleJourney {
protected:
  // The login comes before any test body, since replyOf and the counts of swords read the player's
  // present state.
  ResultBattleJourney() { loginAs(players::veteran()); }

  // It pays 120 coins and 7 experience, and drops a sword.
  Reply replyOf(Reply::Level level) {
    Reply reply;
    reply.set_result_lv(level);
    *reply.mutable_result() = duel(1);
    // The comparison gives the group's number: 1 from LOSE_LEVEL_1 on, 0 for the levels below it.
    reply.mutable_result()->mutable_result()->set_win_group(level >= Reply::LOSE_LEVEL_1);
    proto::SyncCommon& common = *reply.mutable_client_sync()->mutable_common();
    // The whole record is copied first, so that only coins and experience differ from what the
    // player has. A field left at its default would look like a change too.
    common = game.serverPlayer().common();
    common.set_coin(player().getCoin() + 120);
    common.set_experience(player().getExperience() + 7);
    // The doubled braces are fmt's escape for single ones. Each sword takes a fresh id, so that a
    // second reply adds another sword and does not repeat the first.
    reply.mutable_client_sync()->MergeFrom(parse<proto::ClientSync>(fmt::format(
        "equipment {{ action: Add object {{ id: {} config_id: {} level: 1 }} }}", ++_lastId, kSword)));
    return reply;
  }

  // Merging appends to the lists in the sync, so repeated calls pile up cards beside the sword
  // that is already there.
  void dropCard(Reply& reply, int configId) {
    reply.mutable_client_sync()->MergeFrom(parse<proto::ClientSync>(
        fmt::format("card {{ action: Add object {{ id: {} config_id: {} }} }}", ++_lastId, configId)));
  }

  template <class Message>
  void push(const Message& message) {
    // The message goes out through the player's own connection on the server, and the short
    // advance lets the client receive it before the next check.
    game.editPlayer([&](standin::Player& lord) { lord.send(message); });
    game.advance(0.2);
  }

  // Up to the fanfare.
  void fight(proto::FightType type, const Reply& reply) {
    preview(type);
    game.server.releaseReplies();
    // With the server silent, the request to start the battle gets no answer, and the only result
    // is the one that the test supplies. The loading notice has to be hidden by hand, as no reply
    // will do it.
    game.server.setSilent(true);
    screen().onStartBattle();
    game.advance(0.2);
    game.server.setSilent(false);
    prompts().hideLoading();
    if (type == proto::PVP_REAL_TIME) {
      // The arena wraps the common reply in a message with an award of its own. Its sheet shows
      // that award, 300 coins and a score of 15, in place of the reply's 120 and 7.
      auto arena = parse<proto::PVPArenaFightResultS2C>("award { score: 15 coin: 300 }");
      *arena.mutable_result() = reply;
      battle().onArenaBattleResult(arena);
    } else {
      push(reply);
    }
    game.waitFor("BattleResultAnimation");
  }

  void tapScreen() { game.tapAt({320, 40}); }
  std::string amounts() { return game.textOf("lableCoin") + "/" + game.textOf("lableExp"); }

  // Pairs of config id and count in the order of the cells, so a comparison checks the sorting as
  // well.
  Drops drops() {
    Drops shown;
    const auto& strip = game.node<DropStrip>("drops");
    for (int i = 0; i < strip.cellCount(); ++i) {
      const auto* icon = strip.cellAt(i)->content<DropItemView>();
      shown.emplace_back(icon->getConfigId(), icon->getCount());
    }
    return shown;
  }

private:
  // Counts on through all replies of a test. The first id given out is 9001.
  int _lastId = 9000;
};

TEST_F(ResultBattleJourney, EveryOutcomeShowsItsOwnSheetAndAppliesItsSyncOnce) {
  using enum proto::FightType;
  // The fanfare lists the marks that must be seen; those not listed must be absent. The amounts
  // are coins and experience as the sheet writes them. A row may show no drops although its reply
  // holds a sword, which is still expected in the package.
  const struct {
    const char* name;
    proto::FightType type;
    Reply::Level level;
    std::vector<std::string> fanfare;
    const char* panel;
    const char* amounts;
    size_t drops;
    bool canRetry = false;
  } cases[] = {
      {"stage-win", PVE_NORMAL, Reply::WIN_LEVEL_2, {"level2"}, "nodeWin", "120/7", 1},
      {"stage-missed",
       PVE_NORMAL,
       Reply::WIN_LEVEL_3,
       {"level2", "conditionMissed"},
       "nodeLose",
       "0/0",
       0,
       true},
      {"activity-win", PVE_ACTIVITY, Reply::WIN_LEVEL_2, {"level2"}, "nodeWin", "120/7", 1, true},
      {"activity-unknown", PVE_ACTIVITY, Reply::UNKNOWN, {}, "nodeLose", "0/0", 0, true},
      {"boss-loss", PVE_BOSS, Reply::LOSE_LEVEL_1, {"level1"}, "nodeWin", "120/7", 1},
      {"boss-win", PVE_BOSS, Reply::WIN_LEVEL_1, {"level1"}, "nodeWin", "0/0", 0},
      {"guild-win", PVE_GUILD, Reply::WIN_LEVEL_2, {"level2"}, "nodeWin", "120/7", 1},
      {"guild-high", PVE_GUILD, Reply::WIN_LEVEL_3, {"level2"}, "nodeWin", "120/7", 1},
      {"tower-win", PVE_BABLE, Reply::WIN_LEVEL_2, {"level2", "sprite_win_star"}, "emblem", "120/7", 1},
      {"tower-loss", PVE_BABLE, Reply::LOSE_LEVEL_3, {"level3"}, "nodeLose", "0/0", 0},
      {"rank-win", PVP_RANK_MATCH, Reply::WIN_LEVEL_2, {"level2", "sprite_win_star"}, "nodeWin", "120/7", 1},
      {"raid-no-report", PVP_NORMAL, Reply::WIN_LEVEL_3, {"level3"}, "nodeWin", "0/0", 0},
      {"arena-win", PVP_REAL_TIME, Reply::WIN_LEVEL_1, {"level1"}, "nodeWin", "300/15", 1},
      {"arena-loss", PVP_REAL_TIME, Reply::LOSE_LEVEL_2, {"level2"}, "nodeLose", "300/15", 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Counted anew for each case, because the cases share one player and each leaves its sword
    // behind.
    const int swords = package().getEquipNumByConfigId(kSword);
    fight(each.type, replyOf(each.level));
    game.advance(1.4);
    // Goes through all the marks, not just the expected ones, so a wrong extra mark fails as well.
    for (const char* mark : {"level1", "level2", "level3", "sprite_win_star", "conditionMissed"})
      EXPECT_EQ(game.shows(mark), std::ranges::count(each.fanfare, mark) > 0) << mark;
    if (each.fanfare.size() > 1) game.picture(std::string("battle/fanfare-") + each.name);

    game.readResult();
    game.advance(1);
    game.picture(std::string("battle/result-") + each.name);
    EXPECT_TRUE(game.shows(each.panel));
    EXPECT_EQ(amounts(), each.amounts);
    EXPECT_EQ(drops().size(), each.drops);
    EXPECT_EQ(game.shows("btnRetry"), each.canRetry);
    // A lost tower fight is the one case here whose sync is held back until the sheet is closed.
    const bool waitsForExit = each.type == PVE_BABLE && each.drops == 0;
    // The negated flag counts as 0 or 1. With 4 swords before, a tower loss still has 4 here and 5
    // after the exit; the other cases have 5 at both checks, which shows that closing does not
    // apply the sync again.
    EXPECT_EQ(package().getEquipNumByConfigId(kSword), swords + !waitsForExit);

    game.tap("btnCloseResult");
    game.advance(0.5);
    EXPECT_FALSE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));
    EXPECT_EQ(package().getEquipNumByConfigId(kSword), swords + 1);
  }
}

TEST_F(ResultBattleJourney, ARecordFullOfNonsenseStillEndsOnTheSheetAndItsStatistics) {
  Reply reply = replyOf(Reply::WIN_LEVEL_2);
  // Added on top of a valid duel, so good and bad entries are mixed: unknown card ids and types,
  // positions and groups out of range. Index 6 is used by the events below but by none of the
  // cards added here.
  proto::NormalBattleResult& record = *reply.mutable_result();
  record.MergeFrom(parse<proto::NormalBattleResult>(fmt::format(R"(
      cards {{ index: 3 card_id: 1 type: 1 init_pos: 4 }}
      cards {{ index: 4 card_id: {0} type: 77 init_pos: 5 }}
      cards {{ index: 5 card_id: {0} type: 1 init_pos: 99 group: 7 }}
      fields {{ init_pos: 30 type: 2 }} walls {{ group: 9 }} map_id: 5 battle_type: 1 boss_group: 1)",
                                                                kLuBu)));
  for (const int card : {3, 4, 5, 6, 2}) {
    append(record, PbEventType::EventTypeMove,
           parse<proto::CardMoveEvent>(fmt::format("card_index: {} from: 17 to: -3", card)));
    append(record, PbEventType::EventTypeAttack,
           parse<proto::CardAttackEvent>(fmt::format("attacker: 1 sub_attack {{ target: {} damage_type: 42 "
                                                     "}} sub_attack {{ target: 1 is_attack_wall: true }}",
                                                     card)));
  }
  record.add_events()->set_type(99);
  fight(proto::PVE_NORMAL, reply);
  game.readResult();
  game.tap("btnDetail");
  game.tap("btnClose");
  EXPECT_TRUE(game.shows("btnCloseResult"));
  // Each error has to have been logged, which proves that the bad entries were met and passed
  // over, not that playback ended before them.
  for (const char* error : {"Can not found unit", "Invalid card:getType()", "Unknown event:99"})
    EXPECT_TRUE(game.log().takeError(error)) << error;
}

TEST_F(ResultBattleJourney, ALevelUpComesFirstAndThenRareCardsAreRevealedPageByPage) {
  Reply reply = replyOf(Reply::WIN_LEVEL_2);
  proto::ClientSync& sync = *reply.mutable_client_sync();
  sync.mutable_common()->set_level(37);
  // Replaces the 7 experience from replyOf with a total that fits level 37, so that level and
  // experience agree.
  sync.mutable_common()->set_experience(AllConfig::charlevel().at(37).totalexp() + 200);
  sync.mutable_common()->set_money(sync.common().money() + 20);
  for (const int card : {kGuanYu, kCommonGeneral, kLuBu}) dropCard(reply, card);
  auto& risen = *sync.add_card();
  // An update of a card that the player already owns. Its growth shows as cardLevelUp on the sheet
  // and is not listed among the drops.
  risen.set_action(sync.Update);
  *risen.mutable_object() = game.serverPlayer().state().card().card(1);
  risen.mutable_object()->set_experience(standin::experienceAt(31) + 300);
  // Only a stack that has grown is a drop.
  for (const int index : {0, 1}) {
    // The first stack is sent again with its old count (3 * 0), the second with three more (3 *
    // 1), so just the second appears below, as {grownItem, 3}.
    const PropsPtr stack = package().getPropsArray()[index];
    sync.MergeFrom(parse<proto::ClientSync>(
        fmt::format("item {{ action: Update object {{ id: {} type_id: {} count: {} }} }}", stack->getId(),
                    stack->getConfigId(), stack->getCount() + 3 * index)));
  }
  const int grownItem = package().getPropsArray()[1]->getConfigId();

  fight(proto::PVE_NORMAL, reply);
  tapScreen();
  EXPECT_FALSE(game.shows("BattleResultAnimation"));
  // The panel starts from the old level and reaches 37 only after the waits that follow.
  EXPECT_EQ(game.textOf("lableLevel"), "35");
  EXPECT_FALSE(game.shows("drops") || game.shows("btnCloseResult") || game.shows("friendRow"));
  game.advance(1.2);
  game.picture("battle/level-up-fanfare");
  // The fanfare's banner stands alone on the panel's heading until it fades.
  EXPECT_EQ(game.node("levelUpTitle").opacity(), 0);
  game.advance(2);
  game.picture("battle/level-up");
  EXPECT_EQ(game.node("levelUpTitle").opacity(), 255);
  EXPECT_EQ(game.textOf("lableLevel"), "37");
  EXPECT_EQ(game.textOf("labelNewCost"), std::to_string(player().getLeadShip()));
  EXPECT_EQ(game.textOf("lableNewHp"), std::to_string(player().getSpirit()));

  tapScreen();
  game.advance(2);
  game.picture("battle/reveal");
  EXPECT_FALSE(game.shows("btnCloseResult"));
  const auto& pages = game.node("cardNode");
  // A page is 640 wide. The swipe of 8 is too short to turn it, and 100 to the right on the first
  // page stays there. The first swipe of -100 leads to -640, the second finds no further page, and
  // the last returns to 0.
  for (const auto& [swipe, page] : {std::pair{-8, 0}, {100, 0}, {-100, 1}, {-100, 1}, {100, 0}}) {
    game.drag({320, 480}, {320.0f + swipe, 480});
    game.advance(0.4);
    EXPECT_EQ(pages.position().x, -640 * page) << swipe;
  }
  game.tap("btnCloseReveal");
  game.picture("battle/drops");
  // The order differs from the reply's, which had the sword first and then kGuanYu, kCommonGeneral
  // and kLuBu.
  EXPECT_EQ(drops(),
            (Drops{{kLuBu, 1}, {kGuanYu, 1}, {kSword, 1}, {kCommonGeneral, 1}, {kGold, 20}, {grownItem, 3}}));
  EXPECT_TRUE(game.shows("cardLevelUp") && game.shows("btnCloseResult"));
  // Cells count from 0, so this is the gold.
  game.tap(*game.node<DropStrip>("drops").cellAt(4));
  game.advance(0.4);
  game.picture("battle/drop-tip");
}

TEST_F(ResultBattleJourney, ARaidShowsItsReportAndListsEachGainOnce) {
  gameData().getOrCreateExpedition();
  // The raid's figures come in this separate message, after the fight's reply. The report names
  // the player as the attacker.
  const auto report = [this](const std::string& outcome, const std::string& rest) {
    push(parse<proto::PVPFightResultS2C>(fmt::format(
        "common {{ reports {{ op: OP_ADD report {{ attacker {{ player: {} }} result {{ {} }} }} }} }} {}",
        player().getId(), outcome, rest)));
    game.readResult();
  };
  Reply win = replyOf(Reply::WIN_LEVEL_2);
  win.mutable_client_sync()->mutable_common()->set_money(game.serverPlayer().common().money() + 20);
  fight(proto::PVP_NORMAL, win);
  report("result: 3 source_attack: 18 coin: 400 miner_coin: 50 talent_point: 6",
         "stopKeepWin: 5 client { card { action: Add object { id: 9900 config_id: 14050101 } } }");
  game.picture("battle/result-raid-win");
  // 400 coins and 50 miner coins make 450, and source_attack gives the 18. The reply's own 120 and
  // 7 are not added.
  EXPECT_EQ(amounts(), "450/18");
  // The card comes from the report's sync, the sword and gold from the fight's reply, and the 6
  // talent points are listed as item 21.
  EXPECT_EQ(drops(), (Drops{{kLuBu, 1}, {kSword, 1}, {kGold, 20}, {21, 6}, {4, 2500}}));

  // Each of these fights is of a mode whose screen is not built yet.
  navigator().go(route::MainStage{});
  fight(proto::PVP_NORMAL, replyOf(Reply::LOSE_LEVEL_2));
  report("result: 6 coin: 12", "");
  game.picture("battle/result-raid-loss");
  // The loss is written with a minus, and the missing source_attack reads as 0.
  EXPECT_EQ(amounts(), "- 12/0");
  EXPECT_EQ(game.node("lableCoin").color(), pnRED);
  EXPECT_EQ(drops(), Drops{});
  // The card from the first report is still owned once after a second fight and report.
  EXPECT_EQ(package().getCardNumByConfigId(kLuBu), 1);
}

TEST_F(ResultBattleJourney, ASyncWithoutThePlayersRecordGainsNothing) {
  Reply reply = replyOf(Reply::WIN_LEVEL_2);
  // An absent record reads as zeros. Compared with the player's totals, it would look like a loss
  // of everything.
  reply.mutable_client_sync()->clear_common();
  fight(proto::PVE_GUILD, reply);
  tapScreen();
  EXPECT_FALSE(game.shows("nodeLevelUp"));
  EXPECT_EQ(amounts(), "0/0");
  EXPECT_EQ(drops(), (Drops{{kSword, 1}}));
}

TEST_F(ResultBattleJourney, AnActivitysRetryLeavesFromInsideTheSheet) {
  fight(proto::PVE_ACTIVITY, replyOf(Reply::LOSE_LEVEL_1));
  game.readResult();
  game.tap("btnRetry");
  game.advance(2);
  EXPECT_FALSE(game.shows("BattleResultView"));
}

TEST_F(ResultBattleJourney, AForfeitShowsAtOnceAndItsDropsArriveOnce) {
  preview(proto::PVP_REAL_TIME);
  game.server.releaseReplies();
  const int swords = package().getEquipNumByConfigId(kSword);
  // The forfeit arrives while the preview is still open, without a fight having been started.
  auto forfeit = parse<proto::PVPArenaFightResultS2C>("type: FIGHT_DISCONNECT award { score: 9 coin: 80 }");
  *forfeit.mutable_result() = replyOf(Reply::WIN_LEVEL_2);
  push(forfeit);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  game.readResult();
  EXPECT_EQ(drops(), (Drops{{kSword, 1}}));
  EXPECT_EQ(package().getEquipNumByConfigId(kSword), swords + 1);
}

TEST_F(ResultBattleJourney, TheBarOfACardThatReachesTheLastLevelEndsOnThatLevel) {
  const int last = static_cast<int>(AllConfig::cardlevelupexp().size());
  Card before(kGuanYu), after(kGuanYu);
  before.setLevel(last - 2);
  after.setLevel(last);
  // Each level gained is 100 on the bar, so two levels end at 200.
  EXPECT_EQ(CardProgress::between(before, after).end, 200);
}

}  // namespace
}  // namespace client
