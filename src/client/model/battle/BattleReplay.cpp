/*
 * Plays a battle record as one coroutine: the events in order, a short pause, a camera reset, and
 * then the ending that fits the kind of battle. Starting puts this coroutine into the loop member,
 * and stopping cancels the same loop. The two loaders turn the packaged intro file into a record
 * that can be played like any other.
 */
#include "client/model/battle/BattleReplay.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleDialogues.h"
#include "client/model/battle/BattleScreen.h"
#include "client/model/battle/event/BattleEvents.h"
#include "engine/core/Scheduler.h"
#include "protocol/battle.pb.h"

namespace client {
using engine::Task;
namespace {

constexpr double kClosingPause = 0.6;
constexpr char kIntroFile[] = "img/battle_play.dat";

Task<> closeIntro(BattleScreen& screen) {
  const DialogueLines lines = findClosingDialogues();
  for (const auto* line : lines) co_await screen.showClosingDialogue(*line);
  screen.showEpilogue(_tr("battle_story_end"));
}

}  // namespace

void BattleReplay::start(Record record) {
  _loop = run(std::move(record), *_battle.getBattleView());
  _loop.start();
}

void BattleReplay::stop() {
  if (!_loop.isDone()) base::log::info("battle has been canceled.");
  _loop.cancel();
}

// The record is taken by value, so the coroutine itself keeps it alive through every wait;
// playEvents only borrows it.
Task<> BattleReplay::run(Record record, BattleScreen& screen) {
  try {
    co_await playEvents(*record, screen);
  } catch (const std::exception& error) {
    // The outcome does not depend on the replay, so the player goes on to it as after a skip.
    base::reportError(std::string("event loop error:") + error.what());
  }
  // This flag may have ended the events early. It is cleared here so that it does not carry over
  // into the ending.
  _battle.setIsFinish(false);
  co_await screen.wait(kClosingPause);
  screen.cameraReset();

  if (_battle.getIsLocalPlay())
    co_await closeIntro(screen);
  else if (_battle.getIsPlayingReview() || _battle.getIsLocalFight())
    screen.showReviewDamageCount(record);
  else
    screen.showResult();
  // Comes after the closing pause, which is still scaled by the animation factor.
  restoreNormalPace();
}

// The finish flag is read before each event, so raising it lets the running event end and skips
// the rest. A record without events returns at once.
Task<> BattleReplay::playEvents(const proto::NormalBattleResult& record, BattleScreen& screen) {
  const EventStage stage{_battle, screen};
  for (int i = 0; i < record.events_size() && !_battle.getIsFinish(); ++i) {
    base::log::debug("execute event: {}", i + 1);
    co_await executeEvent(stage, record.events(i).type(), record.events(i).event_info());
  }
}

void restoreNormalPace() {
  settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO = 1;
  engine::scheduler().setTimeScale(1);
}

BattleReplay::Record loadIntroRecord() {
  try {
    return readIntroRecord();
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
    // Only an unreadable file goes on to the empty record below; for any other fault the caller
    // must be ready for null.
    if (error.fault() != base::FileError::Fault::Unreadable) return nullptr;
  }
  return std::make_shared<proto::NormalBattleResult>();
}

BattleReplay::Record readIntroRecord() {
  auto record = std::make_shared<proto::NormalBattleResult>();
  if (!record->ParseFromString(base::Files::Instance().read(kIntroFile)))
    throw base::FileError(kIntroFile, "is no battle record");
  return record;
}

}  // namespace client
