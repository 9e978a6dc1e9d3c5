#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// The strip above the bottom menu through which the queued notices scroll, one after another.
class NoticeView : public BaseView {
public:
  NoticeView();

  // While on, random hints fill the gaps between notices.
  void setEnabledLocalNotice(bool enabled) { _enabledLocalNotice = enabled; }
  bool getEnabledLocalNotice() const { return _enabledLocalNotice; }
  // How high the strip stands from the view's foot.
  float stripHeight() const;

private:
  void tick();
  void startNext();

  engine::Node* _strip = nullptr;
  engine::Node* _window = nullptr;
  engine::Node* _label = nullptr;
  bool _enabledLocalNotice = false;
};

}  // namespace client
