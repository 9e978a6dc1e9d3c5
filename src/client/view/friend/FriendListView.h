#pragma once

#include "client/view/friend/FriendTabView.h"

namespace client {

// The friends tab: whose mine to visit, and whom to add by name.
class FriendListView : public FriendTabView, public FriendListListener {
public:
  explicit FriendListView(FrindMenuView& frame) : FriendTabView(frame, FriendListType::Friends) {}

  void enter() override;
  void exit() override;
  void onAddFriendCallBack();
  void removeFriendWithFriendId(int64_t playerId) override;

private:
  std::shared_ptr<FriendList> takeList() const override;
  void dress() override;
  void quickWorkCallback() override;
};

}  // namespace client
