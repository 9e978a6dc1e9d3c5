#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/view/enhance/CardListView.h"

namespace client {

// The tower's screen, and the card picker for the card that the player lends. The way back from the
// picker is a new screen with the lending popup open.
class BableController : public BaseController, public CardPickerHost {
public:
  void enter(const route::Tower& route);

  void disPlayCardListForBable();
  void displayPreView() override;
};

}  // namespace client
