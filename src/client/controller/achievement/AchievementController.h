#pragma once

#include <optional>

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/achievement/AchievementType.h"

namespace client {

// The achievement screen, which remembers the tab last shown.
class AchievementController : public BaseController {
public:
  void enter(const route::Achievement& route);

  void setCurViewType(AchievementType type) { _tab = type; }
  // The official rank while no tab has been shown.
  AchievementType getCurViewType() const { return _tab.value_or(AchievementType::Official); }
  void goBackView();

private:
  std::optional<AchievementType> _tab;
};

}  // namespace client
