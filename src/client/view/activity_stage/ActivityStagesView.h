#pragma once

#include <array>

#include "client/model/activity_stage/ActivityStages.h"
#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
}  // namespace engine

namespace client {

class ActivityStageController;
class DropRow;
class StageWheel;

// The week's activity stages: the wheel, and above it the chosen check point with its difficulties.
class ActivityStagesView : public BaseView, public WithDelegate<ActivityStageController> {
public:
  ActivityStagesView();

  // Null in a week without check points.
  const ActivityCheckPointPtr& getCurrentCheckPoint() const { return _checkPoint; }
  // Tests neither the opening hours nor the cooldown: the disabled start button does.
  void goToStageHandler();

  void updateInfoShow();

private:
  struct DifficultyColumn {
    engine::Button* button = nullptr;
    engine::Node* lock = nullptr;
    engine::BitmapLabel* level = nullptr;
    engine::Label* cost = nullptr;
  };

  void loadLayout();
  void buildWheel();
  void setCurrentCheckPoint(const ActivityCheckPointPtr& checkPoint);
  void gotoStageByDifficultyType(int difficulty);
  bool isCanBuyCount();
  bool isBelowEasyLevel() const;
  StagePtr selectedStage() const { return _checkPoint->getStageByDiffculty(_difficulty); }

  void showWait(const std::string& time);
  void countDown();

  void buyCountHandler();
  void buyTry(int price, bool fightAfter);

  ActivityCheckPointPtr _checkPoint;
  int _difficulty = StageConfig::DifficultyTypeEasy;
  int64_t _waitSeconds = 0;
  bool _isCounting = false;

  std::array<DifficultyColumn, StageConfig::DifficultyTypeLegend> _columns;
  engine::Button* _btnStartBattle = nullptr;
  engine::Button* _btnBuyCount = nullptr;
  engine::Label* _labelOpenTime = nullptr;
  engine::Label* _labelLastTimes = nullptr;
  engine::Label* _labelWeekOpenTime = nullptr;
  engine::Label* _labelCodition = nullptr;
  engine::Node* _nodeStageName = nullptr;
  engine::Node* _nodeButtonsContainer = nullptr;
  DropRow* _drops = nullptr;
  StageWheel* _wheel = nullptr;
};

}  // namespace client
