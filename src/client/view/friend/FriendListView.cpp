/*
 * Feeds the friends tab from the model's current friends, and opens the popups for quick work and
 * for adding a friend. It is the model's listener from enter() until exit(), and redraws the table
 * and the count when told of a removal.
 */
#include "client/view/friend/FriendListView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/friend/Friend.h"
#include "client/view/friend/FriendAddView.h"
#include "client/view/mining/QuickWork.h"
#include "engine/widget/Button.h"

namespace client {

void FriendListView::enter() {
  FriendTabView::enter();
  Friend::Instance().setFriendListVirw(this);
}

void FriendListView::exit() {
  Friend::Instance().setFriendListVirw({});
  FriendTabView::exit();
}

std::shared_ptr<FriendList> FriendListView::takeList() const { return Friend::Instance().getCurrentFriend(); }

void FriendListView::dress() { _refresh->setVisible(false); }

void FriendListView::quickWorkCallback() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<QuickWork>();
}

void FriendListView::onAddFriendCallBack() {
  _playSnd(SFX_CLICK);
  if (FriendAddView::isOpen()) return;
  ModalPopup::open<FriendAddView>();
}

// The model has dropped the friend from its list already, which is the list shown.
void FriendListView::removeFriendWithFriendId(int64_t playerId) {
  // The base class ignores the index and goes by the id, so -1 will do. The call matters here for
  // rebuilding the table.
  updataTableViewAtIndex(-1, playerId);
  updateFriendCount();
}

}  // namespace client
