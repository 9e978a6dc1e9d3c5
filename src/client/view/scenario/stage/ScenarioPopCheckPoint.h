#pragma once

#include <array>
#include <optional>

#include "client/model/scenario/StageCheckPoint.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/scenario/StagePopupHost.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
}  // namespace engine

namespace client {

class DropRow;

// Shows a check point's stages, and leads to the fight or the sweep.
class ScenarioPopCheckPoint : public ModalPopup {
public:
  static constexpr int kDim = 125;
  // On the campaign screen, above its chapter story and its help.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 2000;

  ScenarioPopCheckPoint(CheckPointPtr checkPoint, base::Weak<StagePopupHost> host);

  // Without a difficulty the popup's own choice stands.
  void selectDifficultyType(std::optional<int> difficulty);

private:
  engine::Layout& bindControls();
  void offerDifficulties(engine::Layout& layout);
  void showHead(engine::Node& container);
  void selectButtonByIdx(int difficulty);
  void updateInfoShow();
  void setWinConditionStr(const std::string& text);

  void goFightHandler();
  void guajiHandler();
  void firstKillReviewHandler();

  CheckPointPtr checkPoint() const;
  StagePtr selectedStage() const { return checkPoint()->getStages().at(_difficulty - 1); }

  CheckPointPtr _checkPoint;
  base::Weak<StagePopupHost> _host;
  int _difficulty = StageConfig::DifficultyTypeEasy;

  std::array<engine::Button*, StageConfig::DifficultyTypeHard> _difficultyButtons{};
  engine::Button* _btnGoFight = nullptr;
  engine::Button* _btnAutoFight = nullptr;
  engine::BitmapLabel* _labelStageName = nullptr;
  engine::Label* _labelCoin = nullptr;
  engine::Label* _labelExp = nullptr;
  engine::Label* _labelCost = nullptr;
  engine::Label* _labelTimes = nullptr;
  engine::Label* _labelAwardCondition = nullptr;
  engine::Label* _labelWinCondition = nullptr;
  engine::Label* _labelPlayerName = nullptr;
  engine::Node* _nodeFirstKill = nullptr;
  DropRow* _drops = nullptr;
  // Where the condition line starts, and how long it may grow before it has to move left.
  float _conditionX = 0;
  float _conditionRoom = 0;
};

}  // namespace client
