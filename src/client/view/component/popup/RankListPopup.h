#pragma once

#include "client/view/component/popup/PopupView.h"

namespace client {

// The ten players who dealt the most damage, and the player's own damage below them.
class RankListPopup : public PopupView {
public:
  RankListPopup(std::span<const RankRow> rows, const RankRow& own);
};

}  // namespace client
