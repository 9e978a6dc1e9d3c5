#pragma once

#include "client/view/component/popup/PopupView.h"

namespace client {

// Another player's card, with buttons to write to them and to end the friendship.
class FriendInfoPopup : public PopupView {
public:
  FriendInfoPopup(const FriendData* other, Action onDelete, bool hidesButtons);

private:
  void show(const FriendData& other);
  void sendMailCallback();
  void deleteFriendCallback();

  Action _deleteCallback;
  engine::Layout* _layout;
};

}  // namespace client
