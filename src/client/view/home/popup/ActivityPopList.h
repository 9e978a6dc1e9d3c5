#pragma once

#include "client/model/activity/ActivitySchedule.h"
#include "client/view/home/popup/PicturePopup.h"

namespace client {

// The banners of the running activities, shown once after a login. Start-up is complete when it has gone.
class ActivityPopList : public PicturePopup {
public:
  static constexpr float kGrowFrom = kFullSize;

  // Without its background picture it is not shown.
  static bool hasBackground();

  explicit ActivityPopList(bool closesOnOutsideTap);

private:
  void onExit() override;
  void showActList();

  ActivitySchedule::Rows _actData;
};

}  // namespace client
