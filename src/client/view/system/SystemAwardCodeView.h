#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace engine {
class EditBox;
}

namespace client {

// Redeems a gift code. A refusal leaves it open, with the code in place. It lies on the system screen.
class SystemAwardCodeView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;

  SystemAwardCodeView();

private:
  void onRedeemed(const proto::AwardCodeResultS2C& reply);

  engine::EditBox* _input = nullptr;
};

}  // namespace client
