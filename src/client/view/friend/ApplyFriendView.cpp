/*
 * Feeds the applications tab from the model's list of applicants, and is the model's listener for
 * that list from enter() until exit().
 */
#include "client/view/friend/ApplyFriendView.h"

#include "client/model/friend/Friend.h"
#include "engine/widget/Button.h"

namespace client {

void ApplyFriendView::enter() {
  FriendTabView::enter();
  Friend::Instance().setApplyListView(this);
}

void ApplyFriendView::exit() {
  Friend::Instance().setApplyListView({});
  FriendTabView::exit();
}

std::shared_ptr<FriendList> ApplyFriendView::takeList() const {
  const auto& list = Friend::Instance().getApplyFriend();
  return list ? list : std::make_shared<FriendList>();
}

void ApplyFriendView::dress() {
  // enter() uses both buttons before it calls dress(), never after, so they can be removed here.
  _refresh->removeFromParent();
  _quickWork->removeFromParent();
}

}  // namespace client
