#pragma once

#include "client/view/component/frames/ViewWithEave.h"

namespace client {

class SystemController;

// The system screen: the settings and, in builds that have it, the sharing.
class SystemView : public ViewWithEave, public WithDelegate<SystemController> {
public:
  explicit SystemView(SystemController& controller);

  bool tabControlOnClick(int index) override;
  void onBackHandler() override;
  // Builds the current tab's panel anew.
  void updateView();
  void popupAwardCode();
  void popupBinding();

private:
  int _tabIndex = 0;
  base::Weak<engine::Node> _panel;
};

}  // namespace client
