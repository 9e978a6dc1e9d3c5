#pragma once

#include "client/view/component/BaseView.h"
#include "client/view/soul/CardSoulHost.h"

namespace client {

// One page of the card-soul screen, which the tab host puts on its canvas.
class CardSoulPage : public BaseView, public WithDelegate<CardSoulHost> {
public:
  using BaseView::BaseView;

  // The screen's help button, while the page shows it.
  virtual void onHelpHandler() {}
};

}  // namespace client
