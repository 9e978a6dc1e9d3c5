/*
 * Declares the view that joins a carousel to the labels, skill tip and select button that follow
 * its front picture.
 */
#pragma once

#include "client/view/component/BaseView.h"
#include "client/view/component/scene/Mask.h"
#include "schema/Messages.h"

namespace engine {
class Layout;
}

namespace client {

class RoleCarousel;

// The choice of a new player's first general.
class CreateRoleView : public BaseView {
public:
  CreateRoleView();

private:
  void onEnter() override;
  void onExit() override;
  void showSwipeHint();
  void showFrontGeneral();
  void skillDescCallback();
  void selectCallback();
  void onGiftResult(const proto::NewPlayerCardGiftResultS2C& reply);
  void close();

  engine::Layout* _layout = nullptr;
  RoleCarousel* _carousel = nullptr;
  // Held from a choice until the reply, which uses it to lift the mask early.
  Mask::Handle _maskLayer;
};

}  // namespace client
