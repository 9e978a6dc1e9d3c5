#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The main task and the side tasks on offer, with their progress.
class Tasks : public Feature {
public:
  explicit Tasks(Game& game);

  // Brings `state().task()` up to date.
  static void refresh(Player& player);

  void onLogin(Player& player) override { refresh(player); }

private:
  void query(Request& request, const proto::AskForTaskState&);
  void queryDailyBoard(Request& request, const proto::AskForDailyTaskTable&);
};

}  // namespace standin
