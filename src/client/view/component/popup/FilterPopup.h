#pragma once

#include "client/view/component/popup/ChoiceMarks.h"
#include "client/view/component/popup/PopupView.h"

namespace client {

// Chooses one grade of cards, or the experience cards.
class FilterPopup : public PopupView {
public:
  static constexpr int kExpCards = 6;
  static constexpr int kNoChoice = -1;

  explicit FilterPopup(base::Callback<void(int choice)> onConfirm);

  // The choice of experience cards; hidden at first.
  engine::Node& node4_expFilter() const { return *_expFilter; }

private:
  void pop4Confirm();

  base::Callback<void(int)> _confirmCallback;
  ChoiceMarks<kExpCards> _choices;
  engine::Node* _expFilter = nullptr;
};

}  // namespace client
