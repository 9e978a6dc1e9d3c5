#pragma once

#include <array>

#include "client/view/component/BaseView.h"
#include "client/view/scenario/ChapterMapHost.h"

namespace engine {
class BitmapLabel;
class Button;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace client {

// A check point on a chapter's map: its banner, number, stars and tries. A tap opens it or says why not.
class MapFlag : public BaseView, public WithDelegate<ChapterMapHost> {
public:
  explicit MapFlag(CheckPointPtr checkPoint, std::optional<int> touchPriority = {});

  // Draws it anew.
  void setData(CheckPointPtr checkPoint);
  const CheckPointPtr& getData() const { return _checkPoint; }

  // With a stage, the popup opens on that stage's difficulty.
  void alertPop(const StagePtr& stage = nullptr);
  // Points a finger at it, unless it is closed.
  void forceShowMarkEffect();

private:
  static constexpr size_t kMaxStars = 3;
  using Stars = std::array<engine::Node*, kMaxStars>;

  void loadLayout();
  void trackDrags();
  void onClickHandler();

  bool isGuild() const { return _checkPoint->getStageType() == StageConfig::StageTypeGuild; }
  void drawBanner();
  void drawProgress();
  void drawStars();
  void showMapFlagState();
  void showMarkers(bool isVisible, bool isElite);

  CheckPointPtr _checkPoint;
  bool _isDragged = false;
  engine::Node* _centre = nullptr;
  engine::Node* _flagContainer = nullptr;
  engine::Sprite* _flagPicture = nullptr;
  engine::Sprite* _eliteOverlay = nullptr;
  engine::Node* _progress = nullptr;
  engine::ProgressTimer* _progressBar = nullptr;
  engine::BitmapLabel* _labelPercent = nullptr;
  engine::Node* _usedUpIcon = nullptr;
  engine::Node* _canBuyIcon = nullptr;
  engine::Node* _numberPlate = nullptr;
  engine::BitmapLabel* _labelFlagProgress = nullptr;
  engine::Node* _greyStars = nullptr;
  Stars _slots{};
  Stars _stars{};
  engine::Button* _btnMapFlag = nullptr;
  std::vector<engine::Node*> _markers;  // Made when first shown.
};

}  // namespace client
