#pragma once

#include "client/model/battle/BattleOutcome.h"
#include "client/model/battle/result/FightDrops.h"
#include "client/model/battle/result/PlayerGains.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"

namespace client {

class BattleController;
class BattleView;
class ResultBoard;

// The sheet that ends a fight: its outcome, what it gained, and the ways on. It is made, hidden, as soon as
// the server has answered, so that it knows the player as they were before.
class BattleResultView : public BaseView, public WithDelegate<BattleController> {
public:
  BattleResultView(BattleOutcome outcome, BattleView& screen);

  // The replay is over.
  void enter();
  // Moves on: from the fanfare to the board, and from a level-up to the drops.
  void onTouchEnded();

  bool checkIsWinByResult() const;
  BattleView* getBattleView() const { return _screen.get(); }

protected:
  void onExit() override;

private:
  proto::FightType fightType() const { return _outcome.fightType; }
  bool canRetry() const;

  void countWin();
  void showOutcome();
  void showAnimation();
  void showBoard();
  void runExperience();
  void showPvpResult();
  void showArenaResult();
  void showLadderPlace();

  void showDrops(const HeldSync& sync);
  void showDropEffect();
  void flyLargeDrop(engine::Node& icon);
  void openReveal(engine::Vec2 origin);

  void retryHandler();
  void detailHandler();
  void goBack();

  BattleOutcome _outcome;
  base::Weak<BattleView> _screen;
  PlayerGains _gains;
  FightDrops _drops;
  CardList _lineUp;
  bool _isCountedWin = false;
  ResultBoard* _board = nullptr;
  base::Weak<engine::Node> _animation;
};

}  // namespace client
