/*
 * Records what a battle asks of its screen, cards and walls as lines of text, so that a test can
 * compare a whole replay with a list of strings. RecordingScreen is itself the Script and passes
 * itself to each actor it creates, which puts all lines into one list in the order of the calls.
 * Animations only report a length or return a task, and time passes through the engine's
 * scheduler, so a replay moves on when that clock does. Lines and stored results survive
 * resetView(); a test that wants a fresh list clears it itself.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/model/arena/ArenaFightInfo.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleOutcome.h"
#include "client/model/battle/BattleScreen.h"
#include "config/campaign.pb.h"
#include "engine/core/Scheduler.h"

namespace client {

// What a replay has asked of its views, one line each, and how long their animations claim to be.
struct Script : base::Owner {
  // The format is checked at compile time but formatted through vformat. The arguments go on as
  // lvalues, which make_format_args needs in order to refer to them.
  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    lines.push_back(fmt::vformat(format, fmt::make_format_args(args...)));
  }
  // Three significant digits keep the text short and stable: 0.6 gives "wait 0.6" and 0.443 gives
  // "wait 0.443".
  engine::Wait wait(double seconds) {
    note("wait {:.3g}", seconds);
    return pause(seconds);
  }
  // Waits without leaving a line. The resumer is taken from the wait before that is returned, and
  // the scheduler calls it once the seconds have passed.
  engine::Wait pause(double seconds) {
    engine::Wait over;
    engine::scheduler().after(seconds, {this, [resume = over.resumer()](double) { resume(); }});
    return over;
  }
  // A piece of work that takes a moment.
  engine::Task<> work() { co_await pause(0.1); }

  std::vector<std::string> lines;
  // Lengths that the cards and walls report for their part in an attack or skill. They are read at
  // each call, so a test can change them for all actors at once.
  double sourceLength = 0.6;
  double targetLength = 1.5;
};

// Holds what card and wall views have in common. Actor has to declare wait, playAttackDst,
// playSufferSkill and playOnDamage as virtual, or the overrides do not compile.
template <class Actor>
struct RecordingActor : Actor, base::Owner {
  RecordingActor(Script& script, std::string name) : script(script), name(std::move(name)) {}

  void note(const std::string& what) { script.note("{} {}", name, what); }
  // Writes the line and returns at once; whether the length is waited for is up to the caller.
  double start(const std::string& what, double length) {
    note(what);
    return length;
  }
  // An ordinary function, not a coroutine, so the line is written at the call and not when the
  // task is awaited.
  engine::Task<> work(const std::string& what) {
    note(what);
    return script.work();
  }

  // Called on a Script, so it leaves a line, unlike the screen's own wait, which is silent.
  engine::Wait wait(double seconds) override { return script.wait(seconds); }
  double playAttackDst(const BattleCard&, bool) override { return start("struck", script.targetLength); }
  double playSufferSkill(const cfg::CardSkillConfig&) override {
    return start("suffers", script.targetLength);
  }
  // For card 1, a damage of 30 of kind 0 in two hits reads "1 damage 30 kind 0 x2".
  void playOnDamage(int64_t damage, PbDamageType type, int hits) override {
    note(fmt::format("damage {} kind {} x{}", damage, static_cast<int>(type), hits));
  }

  // Refers to the screen that holds this actor in its maps. The maps are members of the derived
  // screen and are destroyed before its Script base, so the reference stays valid.
  Script& script;
  std::string name;
};

struct RecordingCard final : RecordingActor<CardActor> {
  using RecordingActor::RecordingActor;
  using Task = engine::Task<>;

  void update() override {}
  void updateCardView() override { note("refresh"); }
  // The comparison passes through start() as a length of 1 or 0 and comes back as a bool: true for
  // Red, false for Blue.
  bool setGroupView(BattleSide side) override { return start("changes side", side == BattleSide::Red); }
  void showOutFrame() override { note("framed"); }
  void hideOutFrame() override { note("unframed"); }
  void showAsGhost() override { note("ghost"); }
  void playFieldEffect() override { note("terrain"); }
  void standOn(int cell) override { note(fmt::format("stands on {}", cell)); }
  Task playMove(int, int to) override { return work(fmt::format("walks to {}", to)); }
  Task playClash(int, int to) override { return work(fmt::format("dashes to {}", to)); }
  Task playShift(int, int to) override { return work(fmt::format("pushed to {}", to)); }
  double playAttackSrc(bool) override { return start("attacks", script.sourceLength); }
  double playAttackAnim(int id, bool) override { return start(fmt::format("plays {}", id), 1); }
  double playMiss() override { return start("dodges", 0.35); }
  double shake() override { return start("shakes", 0); }
  double playPreUseSkill(const cfg::CardSkillConfig&) override { return start("cut-in", 2); }
  // A coroutine, unlike its neighbours: the line appears when its body runs, which need not be at
  // the call.
  engine::Task<double> playUseSkill(const cfg::CardSkillConfig&) override {
    co_return start("casts", script.sourceLength);
  }
  Task playExtraEffect(PbExtraEffectId id) override {
    return work(fmt::format("effect {}", static_cast<int>(id)));
  }
  Task execEnterTurnEvent() override { return work("turn"); }
  Task execAlivekEvent(const proto::CardAliveEvent&) override { return work("life"); }
  Task execSkillDamageEvent(const proto::CardSkillDamageEvent&) override { return work("hurt"); }
  void execChangeStatusEvent(const proto::CardSkillStatusEvent&) override { note("status"); }
  // Claims by default that every line has been spoken already. A test sets hasLines to have the
  // card asked for its dialogue.
  bool getIsPlayedDialogueByActionType(BattleConfig::ActionType) const override { return !hasLines; }
  Task playActionDialogue(BattleConfig::ActionType action) override {
    return work(fmt::format("speaks {}", static_cast<int>(action)));
  }

  bool hasLines = false;
};

struct RecordingWall final : RecordingActor<WallActor> {
  using RecordingActor::RecordingActor;

  void updateWallView() override { note("refresh"); }
  double playAttackSrc(const proto::WallAttackEvent&) override { return start("shoots", 0.443); }
  void execSkillDamageEvent(const proto::CardSkillDamageEvent&) override { note("hurt"); }
  void execbeCureEvent(const proto::WallBeCureEvent&) override { note("mended"); }
};

// A battle screen without a window. Like the real one, it frees its views at every reset.
struct RecordingScreen final : BattleScreen, Script {
  using Task = engine::Task<>;

  // lastCard may point into the map that is being cleared, so it has to be dropped along with it.
  void resetView() override {
    cards.clear();
    walls.clear();
    lastCard = nullptr;
  }
  void setupView(Battle& battle) override {
    // An index that already has a view keeps it. Nodes of a std::map do not move, so the pointer
    // given to the card holds until the next reset.
    for (const auto& [index, card] : battle.getCards())
      card->setView(&cards.try_emplace(index, *this, std::to_string(index)).first->second);
    // A boss battle gets no red wall, so getWallByIndex returns null for Red there.
    for (const auto& [side, wall] : battle.getWalls()) {
      if (side == BattleSide::Blue || !battle.getIsBossBattle())
        walls.try_emplace(side, *this, side == BattleSide::Blue ? "blue" : "red");
    }
  }
  void onBeginBattle() override {}

  CardActor* getCardByIndex(int index) const override {
    return cards.contains(index) ? &cards.at(index) : nullptr;
  }
  WallActor* getWallByIndex(BattleSide side) const override {
    return walls.contains(side) ? &walls.at(side) : nullptr;
  }
  CardActor* getLastCardView() const override { return lastCard; }
  void setLastCardView(CardActor* view) override { lastCard = view; }

  engine::Wait wait(double seconds) override { return pause(seconds); }
  Task cameraMove(const BattleCard&) override { co_return; }
  void cameraReset() override {}
  double shake(double, int) override {
    note("screen shakes");
    return 0.75;
  }
  void updateRound(int round) override { note("round {}", round); }
  void updateDropCount(int count) override { note("drops {}", count); }
  void updateBossInfoView() override { note("boss bar"); }
  Task playDropItem(int cell) override { return work("chest on", cell); }
  Task showAngryLow(BattleSide side) override { return work("rage down", static_cast<int>(side)); }
  // The helper always writes a number, so this line reads "banner 0".
  Task execCombineSkillEvent(const proto::CardCombineSkillEvent&) override { return work("banner", 0); }

  // Keeps a copy, so a test can examine the outcome and apply its sync long after the call.
  void prepareBattleResultView(const BattleOutcome& prepared) override { outcome = prepared; }
  void showResult(bool removeCountdown) override { note("result{}", removeCountdown ? " at once" : ""); }
  void showReviewDamageCount(std::shared_ptr<const proto::NormalBattleResult>) override {
    note("statistics");
  }
  Task showClosingDialogue(const cfg::DialogueConfig& line) override { return work("line", line.id()); }
  void showEpilogue(const std::string&) override { note("epilogue"); }

  void showArenaCloud(bool isAttacker) override {
    note("cloud for {}", isAttacker ? "attacker" : "defender");
  }
  void updateAreaView(const ArenaFightInfo& info, bool selfIsAttacker) override {
    opponent = info;
    opponentSeenByAttacker = selfIsAttacker;
  }
  void playArenaViewLeave() override { note("overlay leaves"); }
  void hideArenaView() override { note("overlay hidden"); }

  // Hides the version without arguments inherited from Script, which is why the body names that
  // one in full.
  Task work(std::string_view what, int number) {
    note("{} {}", what, number);
    return Script::work();
  }

  // Mutable because the const getters hand out pointers through which the views are changed.
  mutable std::map<int, RecordingCard> cards;
  mutable std::map<BattleSide, RecordingWall> walls;
  CardActor* lastCard = nullptr;
  // These stay empty until the battle reports something, so a test can tell "never called" from a
  // value such as false.
  std::optional<BattleOutcome> outcome;
  std::optional<ArenaFightInfo> opponent;
  std::optional<bool> opponentSeenByAttacker;
};

}  // namespace client
