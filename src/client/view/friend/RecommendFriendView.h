#pragma once

#include "client/view/friend/FriendTabView.h"

namespace client {

// The recommendations tab: strangers to invite, and another batch on request.
class RecommendFriendView : public FriendTabView {
public:
  explicit RecommendFriendView(FrindMenuView& frame)
      : FriendTabView(frame, FriendListType::Recommendations) {}

private:
  std::shared_ptr<FriendList> takeList() const override;
  void dress() override;
  void refreshCallback() override;
};

}  // namespace client
