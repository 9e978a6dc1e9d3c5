#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class EditBox;
}

namespace client {

// Asks a player by nickname to become a friend. It lies on the friend screen; an empty name or the
// player's own leave it open.
class FriendAddView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 200;

  FriendAddView();

  static bool isOpen();

private:
  void confirmBtnCallBack();

  engine::EditBox* _name = nullptr;
};

}  // namespace client
