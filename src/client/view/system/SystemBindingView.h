#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

namespace client {

class SystemView;

// The form in which a guest gives the account an e-mail address and a password. It lies on the system
// screen.
class SystemBindingView : public ModalPopup, public WithDelegate<SystemView> {
public:
  static constexpr int kLayer = scene_z::kScreen;

  explicit SystemBindingView(SystemView& screen);

private:
  // Empty when the form may be sent.
  std::string objection() const;
  void okHandler();
  void onFinished(const std::string& message, bool isBound);

  engine::EditBox* _name = nullptr;
  engine::EditBox* _password = nullptr;
  engine::EditBox* _repetition = nullptr;
  engine::Label* _labelError = nullptr;
};

}  // namespace client
