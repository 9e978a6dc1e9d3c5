/*
 * Serves as the stage for two card tokens: it gives them a battle of its own and the points of the
 * cells, and ignores requests to shake or reset the camera.
 */
#pragma once

#include "client/view/battle/token/TokenStage.h"
#include "client/view/component/BaseView.h"

namespace client {

class BattleCardView;

// The developer's screen for trying skills and animations on two cards.
class BattleTestView : public BaseView, public TokenStage {
public:
  BattleTestView();
  ~BattleTestView() override;

  Battle* getBattleData() const override { return _battle.get(); }
  engine::Vec2 getPosByIndex(int cell) const override { return cellPoint(cell); }
  double shake(double, int) override { return 0; }
  void cameraReset() override {}

private:
  void nextSkill();
  engine::Task<> playSkill();
  void playAttack();

  std::unique_ptr<Battle> _battle;
  BattleCardView* _blue = nullptr;
  BattleCardView* _red = nullptr;
  // Below the first positive id, so the constructor's nextSkill starts there.
  int _skillId = 0;
};

}  // namespace client
