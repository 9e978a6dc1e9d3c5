#pragma once

#include "base/Owner.h"
#include "client/model/achievement/AchievementBanners.h"

namespace engine {
class Node;
}

namespace client {

// Draws the congratulation for a finished achievement in the scene's pop-up layer, over any screen.
class AchievementBannerView : public AchievementBannerPresenter, public base::Owner {
public:
  explicit AchievementBannerView(engine::Node& popupLayer);

  void showAchievementBanner(const std::string& text) override;

private:
  engine::Node& _layer;
};

}  // namespace client
