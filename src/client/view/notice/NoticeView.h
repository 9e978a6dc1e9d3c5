#pragma once

#include <memory>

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
  // The strip hides while anything that this gives out is held; its notices scroll on unseen meanwhile. The
  // view's own showing and hiding go on as before.
  [[nodiscard]] std::shared_ptr<void> cover();
  bool isCovered() const { return _covers > 0; }

private:
  void tick();
  void startNext();
  void showStripUnlessCovered();

  engine::Node* _strip = nullptr;
  engine::Node* _window = nullptr;
  engine::Node* _label = nullptr;
  bool _enabledLocalNotice = false;
  int _covers = 0;
};

// A popup or a page of the story that lies on the screen lies beneath the strip, which would run across it:
// it holds what this gives while it is on stage, and the strip keeps out of sight. Nothing for a page that
// lies above the strip, or without the scene.
std::shared_ptr<void> coverTickerOver(const engine::Node& page);

}  // namespace client
