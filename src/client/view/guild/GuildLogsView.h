#pragma once

#include "client/view/component/popup/PopModule.h"

namespace client {

// The damage logs of the guild's stages, as they were when it opened: stage by stage, newest first.
class GuildLogsView : public PopModule {
public:
  static constexpr engine::Size kSize{615, 880};

  GuildLogsView();

  const std::vector<std::string>& lines() const { return _lines; }

protected:
  void onEnter() override;

private:
  std::vector<std::string> _lines;
};

}  // namespace client
