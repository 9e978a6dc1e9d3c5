/*
 * Plays the win or the lose layout with its sound, and lights the mark of the grade reached. When
 * the timeline ends, the layout calls animPlayEndHandler, which moves the sheet on through the
 * delegate. The owner sets that delegate after construction; without one, the end does nothing.
 */
#include "client/view/battle/result/BattleResultAnimation.h"

#include "client/config/SoundFiles.h"
#include "client/controller/ControllerFactory.h"
#include "client/controller/battle/BattleController.h"
#include "client/manager/SoundManager.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/result/BattleResultView.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

using Reply = proto::FightResult;

constexpr int kPlainMark = 2;

// From 1; 0 is none.
int gradeMark(ResultLevel level, proto::FightType type) {
  // A won stage or guild fight gets the same mark whichever of the win levels it reached.
  if (isWinLevel(level) && (isStageFight(type) || type == proto::PVE_GUILD)) return kPlainMark;
  switch (level) {
    case Reply::WIN_LEVEL_1:
    case Reply::LOSE_LEVEL_1: return 1;
    case Reply::WIN_LEVEL_2:
    case Reply::LOSE_LEVEL_2: return 2;
    case Reply::WIN_LEVEL_3:
    case Reply::LOSE_LEVEL_3: return 3;
    case Reply::UNKNOWN: break;
  }
  return 0;
}

void closeArenaPreview() {
  const auto* controller = ControllerFactory::Instance().getCurController<BattleController>();
  if (BattleView* screen = controller ? controller->getBattleView() : nullptr) {
    screen->setIsFinish(true);
    screen->showButtons(false);
  }
}

}  // namespace

BattleResultAnimation::BattleResultAnimation(ResultLevel level, proto::FightType type)
    : BaseView("BattleResultAnimation") {
  // A real-time fight still has its battle screen's controls up, so they are put away before the
  // fanfare.
  if (type == proto::PVP_REAL_TIME) closeArenaPreview();
  const bool won = isVictory(level, type);
  const std::string layout = won ? "anim_Win" : "anim_Lose";
  std::array<Node*, 3> marks{};
  Node* star = nullptr;
  LayoutBinding binding(*this);
  binding.outlets("level{i}", marks)
      .outlet("sprite_win_star", star)
      .on("play_end", this, &BattleResultAnimation::animPlayEndHandler);
  addChild(Layouts::Instance().load(layout + ".ccbi", binding));

  // Grades count from 1 and the array from 0, so grade 3 lights marks[2]. The grade follows the
  // level and not `won`: a win level that isVictory rejects still lights its mark in the lose
  // layout.
  if (const int mark = gradeMark(level, type)) marks[mark - 1]->setVisible(true);
  if (won) star->setVisible(level == Reply::WIN_LEVEL_2 && !isStageFight(type) && type != proto::PVE_GUILD);
  _playSnd(won ? BGM_BATTLE_WIN : BGM_BATTLE_LOST);
}

void BattleResultAnimation::animPlayEndHandler() {
  if (BattleResultView* sheet = getDelegate()) sheet->onTouchEnded();
}

}  // namespace client
