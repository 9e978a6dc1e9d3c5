#pragma once

#include "client/view/component/popup/PopupView.h"

namespace engine {
class Sprite;
}

namespace client {

// Lists what the player has just gained.
class RewardPopup : public PopupView {
public:
  explicit RewardPopup(const std::vector<GainedItem>& rewards);

  // A whole title plate: `plate 340x64 title` in art.txt.
  engine::Sprite& popup2RewardTitle() const { return *_title; }

private:
  engine::Sprite* _title = nullptr;
};

}  // namespace client
