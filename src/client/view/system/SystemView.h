#pragma once

#include "client/view/component/frames/ViewWithEave.h"

namespace client {

// The system screen: the settings and, in builds that have it, the sharing. Its back button leads to the
// screen before, as on every screen.
class SystemView : public ViewWithEave {
public:
  SystemView();

  bool tabControlOnClick(int index) override;
  // Builds the current tab's panel anew.
  void updateView();
  void popupAwardCode();
  void popupBinding();

private:
  int _tabIndex = 0;
  base::Weak<engine::Node> _panel;
};

}  // namespace client
