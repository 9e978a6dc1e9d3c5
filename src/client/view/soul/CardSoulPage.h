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
  // A page that covers the whole screen lies beneath the roof and places itself in screen points; any
  // other fills the canvas below the tab strip.
  virtual bool coversScreen() const { return false; }
};

}  // namespace client
