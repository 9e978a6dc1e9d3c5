#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// The system screen's panel for sharing a picture of the game, which is rewarded once a day.
class ChannelShareView : public BaseView {
public:
  explicit ChannelShareView(engine::Size canvas);

  // Hands one of the pictures to the shell.
  void share();

private:
  void onShareCallback();
  void onReported();
};

}  // namespace client
