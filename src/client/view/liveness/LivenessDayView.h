#pragma once

#include <array>
#include <vector>

#include "client/model/liveness/Liveness.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class TableView;
}  // namespace engine

namespace client {

class LivenessView;

// Today's points, the six boxes that they open, and the items that earn them.
class LivenessDayView : public BaseView, public WithDelegate<LivenessView> {
public:
  static constexpr int kPriority = -200;
  static constexpr int kButtonPriority = kPriority - 3;
  static constexpr int kListPriority = kPriority - 1;
  // The bar is full at this many points, whatever the day may give.
  static constexpr int kFullBarPoints = 300;

  explicit LivenessDayView(LivenessView* delegate);

  void setBoxAnimState(int box, bool claimable);
  void showLivenessItemList();
  void gotoView(int itemType);
  void fetchCallback(int box);
  // True when it asked the player to make room instead.
  bool checkDisplayPopToCleanBag(const GainedItems& rewards);
  // The panel, on the screen.
  engine::Rect getContentRect() const;

private:
  void onBoxClaimed(const Liveness::BoxReply& reply);
  void close();

  std::vector<LivenessItem> _items;
  std::vector<Liveness::Box> _boxes;
  std::array<engine::Button*, 6> _gifts{};
  std::array<engine::Node*, 6> _holders{};
  engine::Node* _background = nullptr;
  engine::TableView* _list = nullptr;
};

}  // namespace client
