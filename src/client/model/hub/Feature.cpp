/*
 * Decides whether a feature is open by looking up its row and handing it to the check for that
 * row's kind of condition: level, main task or stage. Each check returns an open gate, or a closed
 * one with a text naming what is needed. Nothing is cached, so the answer follows the player's
 * progress at the moment of the call.
 */
#include "client/model/hub/Feature.h"

#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "config/player.pb.h"
#include "config/quest.pb.h"

namespace client {
namespace {

enum class Condition { Level, MainTask, Stage };

Gate levelGate(const std::string& name, int level) {
  const Player* lord = gameData().getCurrentPlayer();
  // Before the player's data has arrived, a level condition counts as met.
  if (!lord || lord->getLevel() >= level) return {};
  return {false, _tr("open_%{name}_need_%{lv}", {{"name", name}, {"lv", level}})};
}

Gate taskGate(const std::string& name, int taskId) {
  if (Quest::Instance().checkTaskIsFinishById(taskId)) return {};
  const auto* task = Quest::Instance().getTaskById(taskId);
  // An unknown task keeps the feature closed, and its name in the text is then empty.
  return {false, _tr("open_%{name}_need_%{task}", {{"name", name}, {"task", task ? task->name() : ""}})};
}

Gate stageGate(const std::string& name, int stageId) {
  const auto stage = Scenario::Instance().getStageById(stageId);
  // Unlike an unknown task, an unknown stage leaves the feature open.
  if (!stage || stage->getIsPassed()) return {};
  return {false, _tr("open_%{name}_need_%{stage}", {{"name", name}, {"stage", stage->getStageName()}})};
}

Gate gateOf(const cfg::SystemOpenConfig& row) {
  switch (Condition{row.type()}) {
    case Condition::Level: return levelGate(row.system_desc(), row.type_value());
    case Condition::MainTask: return taskGate(row.system_desc(), row.type_value());
    case Condition::Stage: return stageGate(row.system_desc(), row.type_value());
  }
  // Reached when the row's type is none of the three; the gate is then closed without a reason.
  return {.isOpen = false};
}

}  // namespace

Gate checkGate(Feature feature) {
  const auto* row = AllConfig::systemopen().find(static_cast<int>(feature));
  // A feature without a row is open.
  Gate gate = row ? gateOf(*row) : Gate{};
  // The reason stays filled in, so callers must go by isOpen and not by whether there is a text.
  if (settings().ALL_SYSTEM_OPEN) gate.isOpen = true;
  return gate;
}

}  // namespace client
