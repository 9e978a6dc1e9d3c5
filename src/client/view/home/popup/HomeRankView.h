#pragma once

#include "client/common/Consts.h"
#include "client/model/hub/Rankings.h"
#include "client/view/component/frames/TabMenu.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
}

namespace client {

// The server's rankings by level and by ladder place. It shows the stored ones while it asks for fresh ones.
class HomeRankView : public ModalPopup, public TabControlDelegate {
public:
  // Over the bars but beneath the overlays, so that a player's line-up opens above it.
  static constexpr int kLayer = scene_z::kBars;
  static constexpr float kGrowFrom = kFullSize;

  explicit HomeRankView(RankEnum rankType = RankEnum::Level);

  bool tabControlOnClick(int index) override;

private:
  void addTabs(engine::Node& holder);
  void showViewByType(RankEnum rankType);
  void updateList();
  void showRanksList(std::vector<Rankings::Entry> ranks);
  void showOwnPlace();

  RankEnum _rankType;
  std::vector<Rankings::Entry> _ranks;
  engine::Node* _nodeList = nullptr;
  engine::Label* _ownPlace = nullptr;
};

}  // namespace client
