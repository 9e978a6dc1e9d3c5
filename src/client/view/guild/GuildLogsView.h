#pragma once

#include <string>
#include <vector>

#include "client/view/component/popup/ModalPopup.h"

namespace client {

// The damage logs of the guild's stages as they stood when it opened, stage by stage, newest first.
class GuildLogsView : public ModalPopup {
public:
  static constexpr int kPriority = -256;

  GuildLogsView();

private:
  std::vector<std::string> _lines;
};

}  // namespace client
