/*
 * Builds a new quest view on each entry and registers it with the quest model before the task
 * state is refreshed, so that the refresh can reach it. Exit clears the model's pointer, which
 * must not outlive the view.
 */
#include "client/controller/quest/QuestController.h"

#include "client/model/quest/Quest.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

const ScreenDeclaration<QuestController, route::Quest> kQuestScreen{
    {ViewType::quest, [](const route::Quest& quest) { return ViewData{.value = quest.dailyTasks ? 1 : 0}; }}};

void QuestController::enter(const route::Quest&) {
  BaseController::enter();
  auto view = engine::make<QuestView>();
  Quest::Instance().setQuestView(view.get());
  Quest::Instance().reFreshTaskState();
  runningScene().replaceView(view);
}

void QuestController::exit() {
  BaseController::exit();
  Quest::Instance().setQuestView(nullptr);
}

}  // namespace client
