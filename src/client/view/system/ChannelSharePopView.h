#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

class ChannelShareView;

// Offers to share for the day's reward, or tells what a share has brought.
class ChannelSharePopView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  struct Result {
    int64_t coin = 0;
  };

  explicit ChannelSharePopView(ChannelShareView& panel);
  explicit ChannelSharePopView(Result result);

private:
  engine::Layout& showPage(std::string_view page);
  void onShareClick();

  base::Weak<ChannelShareView> _channelView;
};

}  // namespace client
