#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Layout;
}

namespace client {

// The ladder's rules: the player's place now and at best, what the place earns each day, and the rules text.
class PvpRankMatchRuleView : public ModalPopup {
public:
  // In the report list's frame, and like it ended only by its close button.
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 168;

  PvpRankMatchRuleView();

private:
  void showRanks();
  void showAward(int rank);

  engine::Layout* _content = nullptr;
};

}  // namespace client
