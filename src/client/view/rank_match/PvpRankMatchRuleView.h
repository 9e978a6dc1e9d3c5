#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Layout;
}

namespace client {

// The ladder's rules: the player's place now and at best, what the place earns each day, and the rules text.
class PvpRankMatchRuleView : public ModalPopup {
public:
  PvpRankMatchRuleView();

private:
  void showRanks();
  void showAward(int rank);

  engine::Layout* _content = nullptr;
};

}  // namespace client
