#pragma once

#include <memory>
#include <vector>

#include "client/model/boss/Boss.h"
#include "client/model/boss/BossFight.h"
#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class ClipMask;
class Label;
class NineSlice;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class ProgressBarView;

// One world boss, large, with what is left of its hit points, the player's cool-down, the three who hurt it
// most and the generals who hurt it more. Fights, revives and the ranking start here, and every hit that the
// server reports flies at the boss as generals' heads.
class ActivityBossBattleView : public ActivityTab {
public:
  explicit ActivityBossBattleView(std::shared_ptr<Boss> boss);
  const std::shared_ptr<Boss>& getBoss() const { return _boss; }

  void showFrozenTime();
  void showTopRank();
  void showHpLost();
  void enterBackground();
  void enterForeground();

  // What the journeys read.
  bool isHitPlaying() const { return _isHitPlaying; }
  bool isPanelOpen() const { return _isPanelOpen; }
  double shownShare() const { return _shownShare; }
  static std::string formatCoolDown(int64_t seconds);
  // "x1.1" on the head, and the percentage of the tooltip.
  static std::string factorText(double plus);
  static std::string percentText(double plus);

protected:
  void onEnter() override;
  void onExit() override;

private:
  void init();
  void setFightEnabled(bool isEnabled);
  void showBossImg(int unitPicId);
  void initProgressorBar();
  void showPlusCardHeader();
  void fillPlusCell(engine::TableCell& cell, int index);
  void onPlusCellTouched(engine::TableCell& cell);
  void movePanel();
  void placePanel(float listHeight);

  void speedupCallback();
  void rankListCallback();
  void startBattleCallback();
  void quickBattleCallback();
  void plusCallback();
  void helpCallback();
  void backCallback();

  void clearFrozenTimeResult(const BossFight::Revive& reply);
  void queryRankResult(const BossFight::Ranking& reply);
  void updateBossDamageResp(const std::shared_ptr<Boss>& boss);
  void showAtkBossAnim();
  void playCardAttackAnim(int pictureId, int direction, double delay, bool isLast);
  void shakeBossByAtkDirection(int direction);
  void toast(const std::string& text);

  std::shared_ptr<Boss> _boss;
  bool _isInitialised = false;
  bool _isHitPlaying = false;
  bool _isPanelOpen = true;
  std::vector<Boss::PlusCard> _plusCards;
  int64_t _coolDownLeft = 0;
  double _shownShare = 0;
  engine::Timer _coolTimer, _panelTimer;
  ProgressBarView* _hpBar = nullptr;
  engine::Node* _bossPicture = nullptr;
  engine::Vec2 _bossOrigin;
  engine::Size _bossSize;

  engine::Node *_bossNode = nullptr, *_progressNode = nullptr, *_plusContainer = nullptr,
               *_listInfo = nullptr, *_arrow = nullptr;
  engine::NineSlice* _panelBg = nullptr;
  engine::Label *_preCoolTime = nullptr, *_coolTime = nullptr;
  std::array<engine::Label*, 3> _topNames{};
  engine::Sprite *_gray = nullptr, *_red = nullptr, *_green = nullptr;
  engine::Button *_speedUp = nullptr, *_battle = nullptr, *_quickBattle = nullptr, *_rank = nullptr,
                 *_plusCard = nullptr;
  base::Weak<engine::TableView> _plusTable;
};

}  // namespace client
