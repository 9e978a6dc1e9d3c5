#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class EditBox;
}

namespace client {

// A manager's editor of the guild's notice, a field of several lines.
class GuildNoticeSettingsView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -256;
  static constexpr bool kClosesOnTapBeside = false;

  GuildNoticeSettingsView();

  void confirmHandler();
  void closeHandler() { close(); }
  engine::EditBox* field() const { return _fieldGuildNotice; }

private:
  engine::EditBox* _fieldGuildNotice = nullptr;
};

}  // namespace client
