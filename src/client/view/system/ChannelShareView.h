#pragma once

#include "client/view/component/BaseView.h"
#include "schema/Messages.h"

namespace client {

// The system screen's panel for sharing a picture of the game, which is rewarded once a day.
class ChannelShareView : public BaseView {
public:
  explicit ChannelShareView(engine::Size canvas);

  // Hands one of the pictures to the shell.
  void share();

private:
  void onShareCallback();
  void onShareResult(const proto::ReqWechatShareResult& reply);
};

}  // namespace client
