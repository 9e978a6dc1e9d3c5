#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/scenario/ScenarioStage.h"

namespace client {

// The guild stages: the list of guild chapters, and the map of the open one, both without the bars. A fight
// leaves for the guild hall.
class GuildStagesController : public BaseController {
public:
  void enter(const route::GuildStages& route);

  void showChapters();
  void showMap(int chapterId);
  // To the guild hall.
  void leave();

  // The server knows which stage the guild stands at; the stage is not sent.
  void reqPVEFightCheck(const StagePtr& stage);
};

}  // namespace client
