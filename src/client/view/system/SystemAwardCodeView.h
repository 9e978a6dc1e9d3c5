#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace engine {
class EditBox;
}

namespace client {

// Redeems a gift code. A refusal leaves it open, with the code in place.
class SystemAwardCodeView : public ModalPopup {
public:
  SystemAwardCodeView();

private:
  void okHandler();
  void onResult(const proto::AwardCodeResultS2C& reply);

  engine::EditBox* _input = nullptr;
};

}  // namespace client
