#pragma once

#include "client/view/component/BaseView.h"
#include "client/view/guild/GuildFlagSettingsView.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

namespace client {

// The form that founds a guild: its name, the price, and the flag that was last chosen.
class GuildCreateView : public BaseView, public GuildFlagDelegate {
public:
  GuildCreateView();

  // Draws the flag preview from the remembered choice.
  void updateView() override;
  void changeIconHandler();
  void createGuildHandler();

private:
  engine::EditBox* _name = nullptr;
  engine::Label *_tip = nullptr, *_price = nullptr;
  engine::Node* _flag = nullptr;
};

}  // namespace client
