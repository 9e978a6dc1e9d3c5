#pragma once

#include "client/model/activity/ActivitySchedule.h"
#include "client/view/home/popup/PicturePopup.h"

namespace client {

// The banners of the running activities, shown once after a login. Start-up is complete when it has gone.
class ActivityPopList : public PicturePopup {
public:
  // Null when the background picture is missing.
  static std::shared_ptr<ActivityPopList> create(bool closesOnOutsideTap);

  ActivityPopList(engine::SpriteFrame background, bool closesOnOutsideTap);

private:
  void onExit() override;
  void showActList();

  ActivitySchedule::Rows _actData;
};

}  // namespace client
