/*
 * Feeds hand-written records into the battle screen and checks their playback: speed, skipping,
 * the close-up, a boss, banners and dialogue. Each journey logs in and calls replay, which opens a
 * preview, starts it, hands over the record and lets 0.6 pass, so the checks meet a playback
 * already under way. The records come from duel, where card 2 loses 25 of its 1000 hit points a
 * round, and some journeys extend or alter them first. As enter holds back the server's replies,
 * the test's own record is the one played.
 */
#include "PreparedBattle.h"
#include "client/model/battle/BattleOutcome.h"
#include "client/view/battle/playback/BattleDialogueView.h"
#include "client/view/battle/token/BattleCardView.h"
#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/CloseUpSheets.h"
#include "engine/draw/CloseUpTiles.h"

namespace client {
namespace {
using namespace engine;

// The directions used here are 1 and 2, and toward is one less, so they give 0 and 1.
cfg::DialogueConfig lineOf(const std::string& words, int direction) {
  cfg::DialogueConfig line;
  line.set_name("刘备");
  line.set_desc(words);
  line.set_portrait_pic(AllConfig::unit().at(kLiuBei).unit_pic());
  line.set_direction(direction);
  line.set_toward(direction - 1);
  return line;
}

// The loop goes on only when show has finished, so spoken counts the lines that are done, not
// those on screen. A coroutine keeps references as they are, so the caller's lines and counter
// must outlive the task.
Task<> speak(const std::vector<cfg::DialogueConfig>& lines, Node& screen, int& spoken) {
  for (const auto& line : lines) {
    co_await BattleDialogueView::show(line, screen, battle_z::kDialogue);
    ++spoken;
  }
}

TEST_F(BattleJourney, TheSpeedIsGatedAndKeptForTheNextBattle) {
  loginAs(players::fresh());
  replay(proto::PVE_NORMAL, duel(30));
  game.tap("btnSpeed1");
  EXPECT_TRUE(game.showsText(_tr("speed_up_on_battle%{level}", {{"level", 2}})));
  EXPECT_EQ(scheduler().timeScale(), 1.3);

  settings().ALL_SYSTEM_OPEN = true;
  game.tap("btnSpeed1");
  // The button is not touched again before the next check, so 1.5 there can come only from the
  // kept choice.
  replay(proto::PVE_NORMAL, duel(30));
  EXPECT_EQ(scheduler().timeScale(), 1.5);
  game.tap("btnSpeed2");
  EXPECT_EQ(scheduler().timeScale(), 1.3);
}

TEST_F(BattleJourney, TheGreySkipButtonSaysWhatWouldAllowIt) {
  loginAs(players::fresh());
  const auto vip = [](const char* key, int level, const char* mode) {
    return _tr(key, {{"viplv", level}}) + _tr(mode);
  };
  // An empty reason stands for a mode that shows neither skip button. PVP_NORMAL has to stay last,
  // because the countdown checks after the loop use the battle that the last pass leaves open.
  const std::pair<proto::FightType, std::string> modes[] = {
      {proto::PVE_NORMAL, _tr("pass_stage_to_skip")},
      {proto::PVE_GUILD, vip("vip%{viplv}_to_skip", 4, "PVE_GUILD")},
      {proto::PVE_BOSS, vip("vip%{viplv}_to_skip", 5, "PVE_BOSS")},
      {proto::PVP_RANK_MATCH, ""},
      {proto::PVP_REAL_TIME, ""},
      {proto::PVP_NORMAL, vip("vip%{viplv}_or_wait_to_skip", 1, "PVP_NORMAL")}};
  for (const auto& [type, reason] : modes) {
    SCOPED_TRACE(proto::FightType_Name(type));
    replay(type, duel(100));
    EXPECT_FALSE(game.shows("btnSkip"));
    ASSERT_EQ(game.shows("btnSkipGrey"), !reason.empty());
    if (reason.empty()) continue;
    game.tap("btnSkipGrey");
    EXPECT_TRUE(game.showsText(reason));
    EXPECT_FALSE(battle().getIsFinish());
  }

  game.advance(5);
  // At least 5.6 has passed since the record was handed over, and 15 is left on the label, so 15
  // more must bring the real button.
  EXPECT_EQ(game.textOf("labelSkipSeconds"), "15");
  game.picture("battle/skip-countdown");
  game.advance(15);
  EXPECT_TRUE(game.shows("btnSkip"));
}

TEST_F(BattleJourney, ASkipEndsTheReplayAfterThePresentEvent) {
  loginAs(players::veteran());
  replay(proto::PVP_NORMAL, duel(30));
  game.tap("btnSkip");
  game.advance(2);
  EXPECT_EQ(scheduler().timeScale(), 1);
  // Above 900 means that at most three of the 30 rounds were applied. Running through all the
  // events quickly instead would leave 1000 - 30 * 25 = 250.
  EXPECT_GT(battle().getCardByIndex(2)->getHp(), 900);
  EXPECT_FALSE(game.shows("btnSkip") || game.shows("btnSpeed1"));
}

// No control shows in the close-up, so the result is called in as the end of the replay would call it.
TEST_F(BattleJourney, AResultInTheCloseUpOnAFallenLeaderEndsItAndLetsGoOfTheSharpPictures) {
  loginAs(players::veteran());
  replay(proto::PVP_NORMAL, duel(30));
  // duel puts its second card on cell 13 + 4 * 1 = 17. It marks no leader, so the card is made one
  // before it falls.
  BattleCardView& leader = *screen().getCardViewByCardPos(17);
  leader.getData()->setIsPrimary(true);
  // In the player's time: the sharp pictures are read on the workers while the camera closes in.
  game.keepsRealTime = true;
  screen().startTask(leader.playDead(false));
  game.advance(0.8);
  game.keepsRealTime = false;
  game.picture("battle/leader-close-up");
  EXPECT_EQ(screen().scaleX(), 3);
  // The cell's place is taken through the screen's transform, since at scale 3 its local position
  // is not where it is seen.
  const Vec2 cell = screen().toWorldTransform().apply(screen().getPosByIndex(17));
  EXPECT_NEAR((cell - screenCenter()).length(), 0, 0.5) << "the fallen leader's cell is in the middle";
  const auto& ground = *screen().find<engine::CloseUpTiles>(engine::CloseUpTiles::kName);
  EXPECT_GT(ground.tilesShown(), 0);
  // The cells' frames, among others, are drawn from their sheets' sharp twins.
  const auto& sheets = *screen().find<engine::CloseUpSheets>(engine::CloseUpSheets::kName);
  EXPECT_GT(sheets.spritesSharp(), 0);
  // No time is advanced between this call and the checks, so the scale, the position, the ground's
  // opacity and the sharp pictures must all be put back within the call itself. The ground and
  // sheets nodes must outlive it, as they are asked again below.
  screen().showResult();
  EXPECT_EQ(screen().scaleX(), 1) << "the sheet is not shown enlarged";
  EXPECT_EQ(screen().position(), Vec2());
  EXPECT_EQ(ground.tilesHeld(), 0);
  EXPECT_EQ(ground.parent()->opacity(), 255);
  EXPECT_EQ(sheets.twinsHeld(), 0);
  EXPECT_EQ(sheets.spritesSharp(), 0);
}

TEST_F(BattleJourney, AWinThatDoesNotCountMayBeSkipped) {
  loginAs(players::fresh());
  for (const auto level : {proto::FightResult::WIN_LEVEL_2, proto::FightResult::WIN_LEVEL_1}) {
    proto::FightResult reply;
    *reply.mutable_result() = duel(30);
    reply.set_result_lv(level);
    replay(proto::PVE_NORMAL, reply.result());
    // The level stands in the reply and not in the record, so the running replay learns only here
    // whether the win counts.
    screen().prepareBattleResultView({.fightType = proto::PVE_NORMAL, .reply = fight::keep(reply)});
    game.advance(0.1);
    EXPECT_EQ(game.shows("btnSkip"), level == reply.WIN_LEVEL_1);
    EXPECT_NE(game.shows("btnSkip"), game.shows("btnSkipGrey"));
  }
}

TEST_F(BattleJourney, ABossHasABarInPlaceOfAWall) {
  loginAs(players::veteran());
  proto::NormalBattleResult record = duel(20);
  record.set_battle_type(1);
  record.set_boss_group(1);
  // The empty entry makes the boss the second player, in line with its group 1 and the record's
  // boss_group.
  record.add_players();
  auto& boss = *record.add_players();
  boss.set_group(1);
  boss.set_boss_hp(1000);
  boss.set_boss_maxhp(1000);
  replay(proto::PVE_BOSS, record);
  EXPECT_EQ(screen().getWallByIndex(BattleSide::Red), nullptr);

  // Twenty hits of 25 take 500 from the boss's 1000, so the bar must stand at half and the label
  // at round 20.
  game.waitUntil([this] { return battle().getBoss()->getHp() == 500; }, 60);
  EXPECT_EQ(game.node("bossBarFill").scaleX(), 0.5);
  EXPECT_EQ(game.textOf("labelRound"),
            _tr("Round:%{round}/%{max_round}", {{"round", 20}, {"max_round", 30}}));
  game.picture("battle/boss");
}

TEST_F(BattleJourney, BannersChestsAndTheCameraPlayEvenWithoutWalls) {
  loginAs(players::veteran());
  settings().BATTLE_CAMERA_FOLLOW = true;
  proto::NormalBattleResult record = duel(1);
  record.clear_walls();
  const auto* bond =
      AllConfig::cardskill().findIf([](const auto& row) { return row.combine_effect_id() > 0; });
  proto::CardCombineSkillEvent combined;
  combined.set_skill_id(bond->id());
  proto::CardDropItemEvent drop;
  drop.set_drop_item_pos(18);
  append(record, PbEventType::EventTypeDropItem, drop);
  append(record, PbEventType::EventTypeCombineSkill, combined);
  replay(proto::PVE_NORMAL, record);

  game.waitUntil([this] { return screen().scaleX() == 1.25; }, 2);
  EXPECT_NEAR(screen().worldBounds().x, 0, 0.1) << "the near edge stays in place";
  game.waitFor("skill_name4");
  // The banner spreads the skill's name over four labels, so they are joined before the
  // comparison.
  EXPECT_EQ(game.textOf("skill_name1") + game.textOf("skill_name2") + game.textOf("skill_name3") +
                game.textOf("skill_name4"),
            bond->skill_name());
  game.fightToTheEnd();
  game.advance(1);
  EXPECT_EQ(screen().scaleX(), 1);
  EXPECT_LT(screen().position().length(), 0.1);
}

TEST_F(BattleJourney, EachLineOfADialogueWaitsForATap) {
  loginAs(players::veteran());
  replay(proto::PVE_NORMAL, duel(30));
  // Three cases in one dialogue: a short line, one without words or portrait, and a long one from
  // the other direction.
  std::vector lines{
      lineOf("二弟三弟，随我破贼！", 1), lineOf("", 1),
      lineOf("大丈夫生于天地之间，当带三尺之剑，立不世之功。今日一战，有进无退，诸君随我破敌，直取中军！",
             2)};
  lines[1].clear_portrait_pic();
  int spoken = 0;
  screen().startTask(speak(lines, screen(), spoken));
  game.advance(3);
  game.picture("battle/dialogue");
  EXPECT_EQ(spoken, 0);

  // The tap lands on the speed button's place, yet the speed stays at 1.3, so the dialogue has
  // taken it. One tap brings the count to 2, because the empty line ends without a tap of its own.
  game.tapAt(game.node("btnSpeed1").worldBounds().center());
  game.advance(0.5);
  EXPECT_EQ(spoken, 2);
  EXPECT_TRUE(game.log().takeError("portrait res error"));
  EXPECT_EQ(scheduler().timeScale(), 1.3);
  // The frame must enclose the long text with room to spare.
  EXPECT_GT(game.node("innerFrame").size().height, game.node("textBlock").size().height);
  game.picture("battle/dialogue-long");
  game.tapAt(screenCenter());
  EXPECT_EQ(spoken, 3);
}

}  // namespace
}  // namespace client
