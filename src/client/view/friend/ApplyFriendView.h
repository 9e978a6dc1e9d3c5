#pragma once

#include "client/view/friend/FriendTabView.h"

namespace client {

// The applications tab: those who ask to become a friend, to accept or refuse.
class ApplyFriendView : public FriendTabView, public ApplyListListener {
public:
  explicit ApplyFriendView(FrindMenuView& frame) : FriendTabView(frame, FriendListType::Applications) {}

  void enter() override;
  void exit() override;
  void updateFriendCount() override { FriendTabView::updateFriendCount(); }

private:
  std::shared_ptr<FriendList> takeList() const override;
  void dress() override;
};

}  // namespace client
