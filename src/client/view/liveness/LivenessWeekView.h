#pragma once

#include <vector>

#include "client/model/liveness/Liveness.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
}

namespace client {

class LivenessView;

// Last week's and this week's points, the bands of last week's points and the bonus that they earn.
class LivenessWeekView : public BaseView, public WithDelegate<LivenessView> {
public:
  static constexpr int kPriority = -200;
  static constexpr int kButtonPriority = kPriority - 3;
  static constexpr int kListPriority = kPriority - 1;
  static constexpr int kBandsShown = 4;

  explicit LivenessWeekView(LivenessView* delegate);

  bool canFetchBonus(bool showToast) const;
  void fetchCallback();
  // Where the bands' rewards lie, in the coordinates of that node.
  engine::Rect getTblViewRect(const engine::Node& space) const;

private:
  void showBonusList();
  void onWeekClaimed(const Liveness::WeekReply& reply);
  void close();

  std::vector<Liveness::WeekBand> _bands;
  std::array<engine::Node*, kBandsShown> _holders{};
  engine::Button* _fetch = nullptr;
};

}  // namespace client
