#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/quest/QuestView.h"

namespace client {

// Shows the quest screen and asks for the tasks as it does.
class QuestController : public BaseController {
public:
  void enter(const route::Quest& route);
  void exit() override;
};

}  // namespace client
