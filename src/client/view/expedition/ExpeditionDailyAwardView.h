#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace client {

class Expedition;

// What the day's battle score earns: the award of the tier it has reached, and what the next tier asks and
// gives. It lies on the expedition screen, over the information tab that opens it, until it is closed.
class ExpeditionDailyAwardView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -128;
  static constexpr float kCellSide = 100;
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 215;

  explicit ExpeditionDailyAwardView(const Expedition& model);

private:
  void onEnter() override;
  void onExit() override;

  engine::Label* _firstText = nullptr;
  engine::Label* _secondText = nullptr;
  engine::Node* _firstAward = nullptr;
  engine::Node* _secondAward = nullptr;
};

}  // namespace client
