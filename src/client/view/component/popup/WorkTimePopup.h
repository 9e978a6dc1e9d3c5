#pragma once

#include "client/view/component/popup/ChoiceMarks.h"
#include "client/view/component/popup/PopupView.h"

namespace client {

// Chooses how long a general works in a friend's mine.
class WorkTimePopup : public PopupView {
public:
  explicit WorkTimePopup(base::Callback<void(int seconds)> onConfirm);

private:
  static constexpr int kShifts = 4;

  void showShift(const engine::Layout& layout, int row);
  void OKCallback7();

  base::Callback<void(int)> _confirmCallback;
  ChoiceMarks<kShifts> _choices;
  engine::Button* _menuOk = nullptr;
};

}  // namespace client
