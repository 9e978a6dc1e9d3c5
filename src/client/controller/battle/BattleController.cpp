/*
 * Builds the battle view and the battle model, joins them, and starts the fight in the way its
 * `BattleStart` asks for. `start` visits that variant and lands in one `begin` overload, which
 * prepares the battle, plays a record or requests a fight. `Shown` lets other models reach the
 * battle, and can call `start` again on the same view and battle. `exit` takes it all apart and
 * restores the pace, the music and the notice view. The test view has no battle, and `start`,
 * `startBattle` and `goBack` do nothing there.
 */
#include "client/controller/battle/BattleController.h"

#include "client/controller/Screen.h"

#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleReplay.h"
#include "client/model/battle/FightExit.h"
#include "client/model/battle/ShownBattle.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/result/BattleTestView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/core/Scheduler.h"

namespace client {

const ScreenDeclaration<BattleController, route::Battle> kBattleScreen;
using namespace engine;
namespace {

// About 0.77; in force from `enter` until `exit` restores the normal pace.
constexpr double kAnimationFactor = 1 / 1.3;
constexpr ScreenOptions kWholeScreen{.hideBars = true, .playSound = false};
constexpr int kNewCardMark = 5020155;
constexpr int kNewCardMarkZ = 1000;

// Whatever is neither local nor the intro counts as normal. A `fight::Review` does too, though it
// plays a record as the intro does.
Battle::Kind kindOf(const BattleStart& start) {
  if (std::holds_alternative<fight::Local>(start)) return Battle::Kind::LocalFight;
  return std::holds_alternative<fight::Intro>(start) ? Battle::Kind::LocalPlay : Battle::Kind::Normal;
}

}  // namespace

// How the modes' models reach the battle while it is on the screen.
class BattleController::Shown : public ShownBattle {
public:
  // Dereferences the controller's battle and keeps plain references, so it must be made after
  // `_battle` and dropped before it.
  explicit Shown(BattleController& controller) : _controller(controller), _battle(*controller._battle) {}

  void start(const BattleStart& start) override { _controller.start(start); }
  proto::FightType getFightType() const override { return _battle.getFightType(); }
  // Relies on `_view` being set, which is why `exit` drops `_shown` before the view.
  bool getIsStartBattle() const override { return _controller._view->IsStartBattle(); }
  void updateArenaTargetPlayer(const proto::PVPArenaTarget& target) override {
    _battle.updateArenaTargetPlayer(target);
  }
  void onArenaBattleResult(const proto::PVPArenaFightResultS2C& reply) override {
    _battle.onArenaBattleResult(reply);
  }

private:
  BattleController& _controller;
  Battle& _battle;
};

// Both are defined below `Shown`, where the class is complete for whatever destroys `_shown`.
BattleController::BattleController() = default;
BattleController::~BattleController() = default;

// Null on the test view and after `exit`.
BattleView* BattleController::getBattleView() const { return _view.get(); }

void BattleController::enter(const route::Battle& route) {
  BaseController::enter();
  // This and the delay ratio must follow the base `enter`. When one battle follows another, the
  // old one's `exit` runs in there, shows the notices and restores the normal pace, which would
  // undo both.
  runningScene().getNoticeView().setVisible(false);
  settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO = kAnimationFactor;
  // Returns before a battle is made, so `_view`, `_battle` and `_shown` stay empty.
  if (std::holds_alternative<fight::TestView>(route.start))
    return runningScene().replaceView(make<BattleTestView>(), kWholeScreen);

  const Battle::Kind kind = kindOf(route.start);
  const auto view = make<BattleView>(kind == Battle::Kind::LocalFight, kind == Battle::Kind::LocalPlay);
  view->setDelegate(this);
  runningScene().replaceView(view, kWholeScreen);
  _view = view.get();
  _battle = std::make_shared<Battle>(kind);
  _battle->setBattleView(_view);
  _shown = std::make_unique<Shown>(*this);
  // Comes last, as the `begin` overloads use `_view` and `_battle` unchecked.
  start(route.start);
}

void BattleController::exit() {
  BaseController::exit();
  // Goes first, since it refers to the battle and the view that are let go next.
  _shown.reset();
  _view.reset();
  // The battle is shut down at once, while the object itself lives on until the frame ends.
  if (_battle) _battle->destory();
  // It may be one of the battle's own callbacks that leaves.
  scheduler().keepUntilFrameEnd(std::exchange(_battle, nullptr));
  restoreNormalPace();
  _playBgm(BGM_MAIN);
  runningScene().getNoticeView().setVisible(true);
}

void BattleController::start(const BattleStart& start) {
  // The overload is chosen by the variant's type, so a new kind of start without a fitting `begin`
  // does not compile.
  if (_battle) std::visit([this](const auto& fight) { begin(fight); }, start);
}

void BattleController::begin(const fight::Stage& fight) {
  // The view may have shown an earlier fight, so it is reset before the next stage is prepared.
  _view->resetToTouch();
  _battle->setStage(fight.stage);
  _battle->prepareBattle(fight.check);
}

void BattleController::begin(const fight::ActivityStage& fight) {
  // Takes the same road as an ordinary stage; only the check and the stage are passed on.
  begin(fight::Stage{fight.check, fight.stage});
}

void BattleController::begin(const fight::WorldBoss& fight) {
  // The boss is set before the battle is prepared, as the stage is for a stage fight.
  _battle->setBossFromActivity(fight.boss);
  _battle->prepareBattle(fight.check);
  // Starts as if from the view, and only after the preparation.
  if (fight.startNow) _view->onStartBattle();
}

void BattleController::begin(const fight::GuildStage& fight) { _battle->prepareBattle(fight.check); }
void BattleController::begin(const fight::Tower& fight) { _battle->prepareBattle(fight.check); }
void BattleController::begin(const fight::RankMatch& fight) { _battle->prepareBattle(fight.check); }

void BattleController::begin(const fight::Raid& fight) {
  // Kept for `goBack`, which hands it to `leaveFight`.
  _isChallenge = fight.isChallenge;
  _battle->prepareBattle(fight.check);
}

void BattleController::begin(const fight::ArenaMatch& fight) { _battle->prepareArenaBattle(*fight.match); }
void BattleController::begin(const fight::ArenaForfeit& fight) { _battle->showArenaForfeit(fight); }

void BattleController::begin(const fight::Review& fight) {
  // Set before the record goes in, because `onBattleResult` is the same road that the intro's
  // record takes.
  _battle->setIsPlayingReview(true);
  _battle->onBattleResult(fight.record);
}

void BattleController::begin(const fight::Intro&) {
  // Without a record nothing is started.
  if (auto record = loadIntroRecord()) _battle->onBattleResult(std::move(record));
}

// Goes straight to the request, with no check to prepare from.
void BattleController::begin(const fight::Local&) { _battle->reqBattle(); }

void BattleController::startReviewBattleWithResult(std::shared_ptr<const proto::NormalBattleResult> record) {
  start(fight::Review{std::move(record)});
}

void BattleController::startBattle() {
  if (_battle) _battle->reqBattle();
}

void BattleController::goBack() {
  // The fight type is read before `leaveFight` runs, as leaving may lead to `exit`, which empties
  // `_battle`.
  if (_battle) leaveFight(_battle->getFightType(), _isChallenge);
}

// Puts the mark on a cell and gives its duration, so that the caller can time what follows. Needs
// the battle view.
double BattleController::showNewCardWithPos(int cell) {
  // Keeps a single mark up: one shown for cell 2 is gone before the one for cell 5 appears.
  hideNewCardWith();
  const Res mark = _res(kNewCardMark);
  _newCardMark = mark.showIn(*_view, _view->getPosByIndex(cell), kNewCardMarkZ);
  return mark.duration;
}

void BattleController::hideNewCardWith() {
  // With no mark up there is nothing to remove, so this may be called at any time.
  if (_newCardMark) _newCardMark->removeFromParent();
  _newCardMark.reset();
}

}  // namespace client
