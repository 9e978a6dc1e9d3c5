#pragma once

#include "client/common/Consts.h"
#include "client/model/hub/Rankings.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
}

namespace client {

// One player of a ranking, with a button that shows their line-up.
class HomeRankListItem : public BaseView {
public:
  HomeRankListItem(RankEnum rankType, int touchPriority);

  void setData(const Rankings::Entry& entry);

private:
  void showPlace(int rank);
  bool hasProfile() const;
  void onFightDetail();

  RankEnum _rankType;
  std::optional<int64_t> _playerId;
  engine::Layout* _layout;
};

}  // namespace client
