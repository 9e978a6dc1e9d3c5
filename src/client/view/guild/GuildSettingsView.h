#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "client/view/guild/GuildFlagSettingsView.h"

namespace engine {
class Label;
}

namespace client {

// A manager's settings of the guild: the level from which players may apply, and the flag, which the flag
// picker saves by itself.
class GuildSettingsView : public ModalPopup, public GuildFlagDelegate {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -256;
  static constexpr bool kClosesOnTapBeside = false;

  GuildSettingsView();

  // Draws the flag preview from the remembered choice.
  void updateView() override;
  void changeFlagHandler();
  void stepLevel(int steps);
  void confirmHandler();
  void closeHandler() { close(); }

  int shownLevel() const { return _level; }

private:
  int _level = 0;
  engine::Label* _levelLabel = nullptr;
  engine::Node* _flag = nullptr;
};

}  // namespace client
